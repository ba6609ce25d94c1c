// The font and text helpers of the drawing surface: platform fonts as drawing fonts, text
// measured and drawn in the manner of the platform's text call.
#include "graphics/surface/GPGraphics.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/surface/FontFamily.h"
#include "graphics/surface/FontStyleBits.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"

#include "platform/gdi/Font.h"

#include <memory>

namespace graphics {

using namespace platform;

namespace {

// The whole text in a layout rectangle larger than any text the controls show.
TGPRectF MeasureWhole(TGPGraphics &graphics, const std::u16string &text, const TFont &font) {
    std::unique_ptr<TGPFont> gpFont(graphics.MakeFont(font));
    TGPRectF box;
    graphics.MeasureString(text, int32_t(text.size()), gpFont.get(), TGPRectF{0, 0, 10000, 10000},
                           box);
    return box;
}

} // namespace

TGPFont *TGPGraphics::MakeFont(const TFont &AFont) {
    const std::unique_ptr<TGPFontFamily> family = FontFamilyOrArial(AFont);
    return new TGPFont(family.get(), float(AFont.Size()), FontStyleBits(AFont), UnitPoint);
}

int32_t TGPGraphics::TextWidth(const std::u16string &string_, const TFont &font) {
    return Round(MeasureWhole(*this, string_, font).Width);
}

int32_t TGPGraphics::TextHeight(const std::u16string &string_, const TFont &font) {
    return Round(MeasureWhole(*this, string_, font).Height);
}

int32_t TGPGraphics::DrawText(const std::u16string &string_, int32_t len, TRect &rect,
                              const TFont &font, uint32_t style, TColor bkColor) {
    std::unique_ptr<TGPFont> gpFont(MakeFont(font));
    const bool calcOnly = (style & DT_CALCRECT) != 0;
    if (calcOnly || bkColor != clNone) {
        std::u16string measured = string_;
        const int32_t size = font.Size();
        const int32_t pad = size > 8 ? 2 + Round((size - 8) / 1.5) : 2;
        // A trailing space would not be measured; a letter of about its width stands in.
        if (measured.size() > 1 && measured.back() == u' ')
            measured.back() = u'i';
        TGPRectF box;
        MeasureString(measured, len, gpFont.get(),
                      TGPRectF{float(rect.Left), float(rect.Top),
                               float(rect.Right - rect.Left + 1000), float(rect.Bottom - rect.Top)},
                      box);
        rect.Right = rect.Left + Round(box.Width - pad);
        rect.Bottom = rect.Top + Round(box.Height);
        if (bkColor != clNone) {
            TGPSolidBrush background(ColorToARGB(bkColor));
            FillRectangle(&background, float(rect.Left + 1), float(rect.Top),
                          box.Width - float(pad) + 1, box.Height);
        }
    }
    if (!calcOnly) {
        TGPSolidBrush brush(ColorToARGB(font.Color()));
        DrawString(string_, len, gpFont.get(), TGPPointF{float(rect.Left), float(rect.Top)},
                   &brush);
    }
    return rect.Bottom - rect.Top;
}

} // namespace graphics
