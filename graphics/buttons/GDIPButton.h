// The glossy push-button face painter of the tab pager: shadow, lower and upper face parts
// divided by a bulging curve, seam band, bevel ring, picture and caption.
#pragma once

#include "graphics/buttons/Alignment.h"
#include "graphics/helpers/Color.h"
#include "graphics/helpers/FillTypes.h"

#include "platform/rtl/Method.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TAdvGDIPPicture;
class TGPGraphics;

/// Where the picture sits relative to the caption.
PLATFORM_ENUM(TGDIPButtonLayout, blPictureLeft, blPictureRight, blPictureBottom, blPictureTop,
              blNone)

/// Asks whether the font is streamed; set IsStored false to keep it out.
using TFontStoredEvent = platform::Method<void(platform::TObject *Sender, bool &IsStored)>;

/// Keeps the text settings of a button face; colours and state come with each Draw.
class TGDIPButton : public platform::TPersistent {
    PLATFORM_CLASS(platform::TPersistent)
public:
    TGDIPButton();
    ~TGDIPButton() override;

    /// Copies font, layout, spacing, shift, alignments and focus colour, then reports.
    void Assign(platform::TPersistent *Source) override;

    /// Holds OnChange back; the count has no lower bound.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { --FUpdateCount; }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TAlignment PictureAlignment() const { return FPictureAlignment; }
    void SetPictureAlignment(TAlignment Value);
    platform::TFont *Font() const { return FFont; }
    /// Copies the font into the owned one.
    void SetFont(platform::TFont *Value);
    TGDIPButtonLayout Layout() const { return FLayout; }
    void SetLayout(TGDIPButtonLayout Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    int32_t ShiftDown() const { return FShiftDown; }
    void SetShiftDown(int32_t Value);
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value);
    /// True unless OnIsFontStored says otherwise.
    bool IsFontStored() const;

    /// Paints one face in (x, y, Width, Height). Picture may be nil; with VerticalText the
    /// caller draws the caption and gives its size; WW wraps the caption in its layout box.
    void Draw(TGPGraphics *g, const std::string &Caption, int32_t x, int32_t y, int32_t Width,
              int32_t Height, int32_t VerticalSpacing, int32_t HorizontalSpacing, TColor Color,
              TColor ColorDown, TColor BevelColor, bool Shadow, bool Down, bool Bevel,
              bool VerticalText, bool RightToLeft, TFillRoundingType RoundingType,
              TAdvGDIPPicture *Picture, int32_t TextW, int32_t TextH, bool WW);

    platform::TNotifyEvent OnChange;
    /// Raised after a font change, also while updates are held back.
    platform::TNotifyEvent OnFontChange;
    TFontStoredEvent OnIsFontStored;

protected:
    /// Raises OnChange while the update count is 0.
    virtual void Changed();

private:
    template <class V> void Write(V &field, V value);
    void FontChanged(platform::TObject *Sender);

    int32_t FUpdateCount = 0;
    platform::TFont *FFont;
    TGDIPButtonLayout FLayout = blPictureLeft;
    int32_t FSpacing = 3;
    int32_t FShiftDown = 1;
    TAlignment FAlignment = taCenter;
    TColor FFocusColor = clBlack;
    TAlignment FPictureAlignment = taRightJustify;
};

} // namespace graphics
