// The look of one tab: colours and bevels per state, the face painter, a picture and the
// status badge.
#pragma once

#include "graphics/helpers/Color.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>

namespace graphics {
class TAdvGDIPPicture;
class TGDIPButton;
} // namespace graphics

namespace controls {

using graphics::TColor;
class TAdvSmoothTabStatus;

/// Colours of a tab in each state, its face painter, picture and badge; every change raises
/// OnChange once.
class TAdvSmoothTabAppearance : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    /// `DesignTime`: the owning page was made in the designer, which gives the badge a red look.
    explicit TAdvSmoothTabAppearance(bool DesignTime = false);
    ~TAdvSmoothTabAppearance() override;

    /// Copies every setting of another tab appearance and reports one change; other sources
    /// are ignored.
    void Assign(platform::TPersistent *Source) override;
    /// Raises OnChange, unless a copy is under way.
    void Changed();

    graphics::TGDIPButton *Appearance() const { return FAppearance; }
    /// Copies the face painter's settings into the owned one and reports.
    void SetAppearance(graphics::TGDIPButton *Value);
    TAdvSmoothTabStatus *Status() const { return FStatus; }
    /// Copies the badge into the owned one and reports.
    void SetStatus(TAdvSmoothTabStatus *Value);
    graphics::TAdvGDIPPicture *Picture() const { return FPicture; }
    /// Copies the picture into the owned one and reports.
    void SetPicture(graphics::TAdvGDIPPicture *Value);
    bool Bevel() const { return FBevel; }
    void SetBevel(bool Value);
    bool Shadow() const { return FShadow; }
    void SetShadow(bool Value);
    int32_t HorizontalSpacing() const { return FHorizontalSpacing; }
    void SetHorizontalSpacing(int32_t Value);
    int32_t VerticalSpacing() const { return FVerticalSpacing; }
    void SetVerticalSpacing(int32_t Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor ColorDown() const { return FColorDown; }
    void SetColorDown(TColor Value);
    TColor ColorSelected() const { return FColorSelected; }
    void SetColorSelected(TColor Value);
    TColor ColorHot() const { return FColorHot; }
    void SetColorHot(TColor Value);
    TColor ColorDisabled() const { return FColorDisabled; }
    void SetColorDisabled(TColor Value);
    TColor BevelColor() const { return FBevelColor; }
    void SetBevelColor(TColor Value);
    TColor BevelColorDown() const { return FBevelColorDown; }
    void SetBevelColorDown(TColor Value);
    TColor BevelColorSelected() const { return FBevelColorSelected; }
    void SetBevelColorSelected(TColor Value);
    TColor BevelColorHot() const { return FBevelColorHot; }
    void SetBevelColorHot(TColor Value);
    TColor BevelColorDisabled() const { return FBevelColorDisabled; }
    void SetBevelColorDisabled(TColor Value);

    /// Raised with the appearance as sender after a change.
    platform::TNotifyEvent OnChange;

private:
    template <class V> void Write(V &field, const V &value);
    void PartChanged(platform::TObject *Sender);
    /// Copies into an owned part without the part's own report reaching OnChange.
    template <class Part> void CopyQuietly(Part *part, platform::TPersistent *source);

    graphics::TAdvGDIPPicture *FPicture;
    bool FBevel = true;
    int32_t FVerticalSpacing = 0;
    graphics::TGDIPButton *FAppearance;
    bool FShadow = false;
    TAdvSmoothTabStatus *FStatus;
    int32_t FHorizontalSpacing = 0;
    TColor FColor = 0xC0C0C0;
    TColor FColorDown = 0x808080;
    TColor FColorSelected = 0xAAD9FF;
    TColor FColorHot = 0xFFFFFF;
    TColor FColorDisabled = 0x545454;
    TColor FBevelColor = 0x808080;
    TColor FBevelColorDown = 0x808080;
    TColor FBevelColorSelected = 0xAAD9FF;
    TColor FBevelColorHot = 0xFFFFFF;
    TColor FBevelColorDisabled = 0x545454;
    int FCopying = 0;
};

} // namespace controls
