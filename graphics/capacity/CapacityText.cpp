#include "graphics/capacity/CapacityText.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/helpers/StringAlignment.h"
#include "graphics/surface/FontFamily.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"

#include <memory>

namespace graphics {

using namespace platform;

namespace {

// The text as a bold outline in layout, filled with colour.
void FillTextPath(TGPGraphics *g, const std::u16string &text, const TGPFontFamily &family,
                  float emSize, const TGPRectF &layout, const TGPStringFormat &format,
                  ARGB colour) {
    TGPGraphicsPath path;
    path.AddString(text, int32_t(text.size()), &family, FontStyleBold, emSize, layout, &format);
    const TGPSolidBrush brush(colour);
    g->FillPath(&brush, &path);
}

} // namespace

void DrawCapacityText(TGPGraphics *g, TAlignment Alignment, const TGPRectF &R, TGPRectF &Bounds,
                      TColor ShadowColor, bool HasShadow, bool Enabled, const TFont &Font,
                      const std::string &Text) {
    Bounds = TGPRectF{};
    if (Text.empty())
        return;
    const std::u16string text = WideText(Text);
    TGPStringFormat format(0, 0);
    format.SetAlignment(ToStringAlignment(Alignment));
    format.SetLineAlignment(StringAlignmentCenter);
    format.SetHotkeyPrefix(HotkeyPrefixShow);
    format.SetTrimming(StringTrimmingNone);
    const TGPRectF layout{float(Round(R.X)), float(Round(R.Y)), float(Round(R.Width)),
                          float(Round(R.Height))};
    const std::unique_ptr<TGPFont> font(g->MakeFont(Font));
    g->MeasureString(text, int32_t(text.size()), font.get(), layout, &format, Bounds);
    const ARGB colour = ColorToARGB(Enabled ? Font.Color() : clGray);

    if (!HasShadow) {
        g->SetSmoothingMode(SmoothingModeAntiAlias);
        const TGPSolidBrush brush(colour);
        g->DrawString(text, int32_t(text.size()), font.get(), layout, &format, &brush);
        return;
    }
    g->SetSmoothingMode(SmoothingModeHighQuality);
    const std::unique_ptr<TGPFontFamily> family = FontFamilyOrArial(Font);
    const float emSize = float(Font.Size() + 3);
    if (ShadowColor != clNone)
        FillTextPath(g, text, *family, emSize,
                     TGPRectF{layout.X, layout.Y + 1, layout.Width, layout.Height}, format,
                     ColorToARGB(ShadowColor));
    FillTextPath(g, text, *family, emSize, layout, format, colour);
}

} // namespace graphics
