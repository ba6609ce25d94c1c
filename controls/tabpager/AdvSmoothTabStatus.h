// The status badge of one tab: caption, offsets, visibility and the badge painter's look.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>

namespace graphics {
class TGDIPStatus;
}

namespace controls {

class TAdvSmoothTabAppearance;

/// The badge a tab can carry; its changes go to the owning tab appearance.
class TAdvSmoothTabStatus : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    explicit TAdvSmoothTabStatus(TAdvSmoothTabAppearance *AOwner);
    ~TAdvSmoothTabStatus() override;

    /// Copies badge look, caption, offsets and visibility of another status without
    /// reporting; other sources are ignored.
    void Assign(platform::TPersistent *Source) override;

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &Value);
    int32_t OffsetLeft() const { return FOffsetLeft; }
    void SetOffsetLeft(int32_t Value);
    int32_t OffsetTop() const { return FOffsetTop; }
    void SetOffsetTop(int32_t Value);
    graphics::TGDIPStatus *Appearance() const { return FAppearance; }
    /// Copies the badge look into the owned one and reports.
    void SetAppearance(graphics::TGDIPStatus *Value);

    /// Published for stored layouts; changes are reported to the owner instead.
    platform::TNotifyEvent OnChange;

private:
    template <class V> void Write(V &field, const V &value);
    void Changed();
    void AppearanceChanged(platform::TObject *Sender);
    void CopyAppearanceQuietly(graphics::TGDIPStatus *source);

    TAdvSmoothTabAppearance *FOwner;
    int32_t FOffsetTop = 0;
    int32_t FOffsetLeft = 0;
    bool FVisible = false;
    std::string FCaption = "0";
    graphics::TGDIPStatus *FAppearance;
    bool FAssigning = false;
};

} // namespace controls
