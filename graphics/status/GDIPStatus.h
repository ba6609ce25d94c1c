// The status badge: a rounded fill whose radius follows its height, a centred caption and an
// optional gloss over the upper half.
#pragma once

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TGDIPFill;
class TGPGraphics;

/// Paints a small rounded badge with a caption, such as a count on a tab.
class TGDIPStatus : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TGDIPStatus();
    ~TGDIPStatus() override;

    /// Copies fill, font, glow and spacing of another badge, then reports; others: nothing.
    void Assign(platform::TPersistent *Source) override;

    TGDIPFill *Fill() const { return FFill; }
    /// Copies the fill into the owned one.
    void SetFill(TGDIPFill *Value);
    platform::TFont *Font() const { return FFont; }
    /// Copies the font into the owned one.
    void SetFont(platform::TFont *Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value);

    /// Measures the caption (and the fill's picture) into the badge size.
    void CalculateSize(TGPGraphics *g, const std::string &Caption);
    int32_t GetWidth() const { return FWidth; }
    int32_t GetHeight() const { return FHeight; }
    /// Paints the badge with its top-left corner at (x, y), sized by CalculateSize when AutoSize.
    void Draw(TGPGraphics *g, int32_t x, int32_t y, int32_t Width, int32_t Height, bool AutoSize,
              const std::string &Caption);

    /// Raised with the badge as sender after a change.
    platform::TNotifyEvent OnChange;

private:
    void Changed();
    void FillChanged(platform::TObject *Sender);
    void FontChanged(platform::TObject *Sender);

    int32_t FWidth = 0, FHeight = 0;
    TGDIPFill *FFill;
    platform::TFont *FFont;
    int32_t FSpacing = 0;
    bool FGlow = true;
};

} // namespace graphics
