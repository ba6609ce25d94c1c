// The simple dialog button painter: a rounded face in one colour with a white gloss over its
// upper half, an optional border ring, picture and caption.
#pragma once

#include "graphics/buttons/GDIPButton.h"
#include "graphics/helpers/Color.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"

#include <cstdint>
#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TAdvGDIPPicture;
class TGPGraphics;

/// Keeps the text settings of a dialog button; colours and state come with each Draw.
class TGDIPDialogButton : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TGDIPDialogButton();
    ~TGDIPDialogButton() override;

    /// Copies font, layout and spacing, then reports.
    void Assign(platform::TPersistent *Source) override;

    platform::TFont *Font() const { return FFont; }
    /// Copies the font into the owned one.
    void SetFont(platform::TFont *Value);
    TGDIPButtonLayout Layout() const { return FLayout; }
    void SetLayout(TGDIPButtonLayout Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);

    /// Paints one dialog button in (x, y, Width, Height); Picture may be nil.
    void Draw(TGPGraphics *g, const std::string &Caption, int32_t x, int32_t y, int32_t Width,
              int32_t Height, TColor Color, TColor BorderColor, int32_t BorderWidth,
              uint8_t BorderOpacity, uint8_t Opacity, bool Border, bool Down,
              TAdvGDIPPicture *Picture, bool WW);

    platform::TNotifyEvent OnChange;

private:
    void Changed();
    void FontChanged(platform::TObject *Sender);

    platform::TFont *FFont;
    TGDIPButtonLayout FLayout = blPictureLeft;
    int32_t FSpacing = 3;
};

} // namespace graphics
