// Painting of the gradient label: the background fill, the shadow caption and the caption,
// each filled with the brush of its gradient type.
#include "controls/label/AdvSmoothLabel.h"

#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Canvas.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/StreamAdapter.h"

#include <memory>

namespace controls {

using namespace platform;
using graphics::MakeColor;
using graphics::TGPBrush;
using graphics::TGPGraphics;
using graphics::TGPPointF;
using graphics::TGPRectF;

namespace {

// How far across the free space each location sits, in halves: 0 start, 1 middle, 2 end.
struct LocationShare {
    int Across, Down;
};

constexpr LocationShare kShares[] = {
    {0, 0}, {1, 0}, {2, 0}, // top
    {0, 1}, {1, 1}, {2, 1}, // centre
    {0, 2}, {1, 2}, {2, 2}, // bottom
    {0, 0},                 // custom: placed by the caller
};

// The brush of a linear, hatch or solid type over the caption's box; null for the others.
std::unique_ptr<TGPBrush> CaptionBrush(const TAdvSmoothLabelCaption &c, const TGPRectF &box,
                                       ARGB start, ARGB end) {
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    using Linear = graphics::TGPLinearGradientBrush;
    switch (c.GradientType()) {
    case graphics::gtSolid:
        return std::make_unique<graphics::TGPSolidBrush>(start);
    case graphics::gtVertical:
        return std::make_unique<Linear>(TGPPointF{x, y}, TGPPointF{x, y + h}, start, end);
    case graphics::gtHorizontal:
        return std::make_unique<Linear>(TGPPointF{x, y}, TGPPointF{x + w, y}, start, end);
    case graphics::gtForwardDiagonal:
        return std::make_unique<Linear>(TGPPointF{x, y}, TGPPointF{x + w, y + h}, start, end);
    case graphics::gtBackwardDiagonal:
        return std::make_unique<Linear>(TGPPointF{x, y + h}, TGPPointF{x + w, y}, end, start);
    case graphics::gtHatch:
        return std::make_unique<graphics::TGPHatchBrush>(HatchStyle(c.HatchStyle()), start, end);
    default:
        return nullptr;
    }
}

} // namespace

TCaptionPosition GetPosition(TAdvSmoothLabelLocation Location, double W, double H, double w,
                             double h) {
    const LocationShare share = kShares[int(Location)];
    return {share.Across * ((W - w) / 2), share.Down * ((H - h) / 2)};
}

void TAdvSmoothLabel::DrawLabel(TCanvas &ACanvas) {
    if (Width() < 2 || Height() < 2)
        return;
    TGPGraphics g(ACanvas.Handle());
    TGPRectF r{0, 0, float(Width() - 1), float(Height() - 1)};
    if (!FTransparent)
        r = FFill->Fill(&g, r);
    if (!FCaptionShadow->Text().empty() && FCaptionShadowVisible)
        DrawCaption(*FCaptionShadow, g, r, FCaptionShadowOffsetLeft, FCaptionShadowOffsetTop);
    if (!FCaption->Text().empty())
        DrawCaption(*FCaption, g, r, 0, 0);
}

void TAdvSmoothLabel::DrawCaption(const TAdvSmoothLabelCaption &c, TGPGraphics &g,
                                  const TGPRectF &r, int32_t OffsetX, int32_t OffsetY) {
    const std::unique_ptr<graphics::TGPFont> font(g.MakeFont(*c.Font()));
    const graphics::TGPStringFormat format(FWordWrap ? 0 : StringFormatFlagsNoWrap, 0);
    const std::u16string text = graphics::WideText(c.Text());
    TGPRectF measured;
    g.MeasureString(text, int32_t(text.size()), font.get(), r, &format, measured);
    const double w = measured.Width, h = measured.Height;

    TCaptionPosition at;
    if (FCaption->Location() == plCustom)
        at = {double(FCaption->Left()), double(FCaption->Top())};
    else if (c.Location() == plCustom) // a custom shadow under a placed caption keeps its own
        at = {double(c.Left()), double(c.Top())};
    else
        at = GetPosition(c.Location(), r.Width, r.Height, w, h);
    const float x = float(OffsetX + at.X), y = float(OffsetY + at.Y);

    const ARGB start = MakeColor(c.OpacityStart(), c.ColorStart());
    const ARGB end = c.ColorEnd() == clNone ? start : MakeColor(c.OpacityEnd(), c.ColorEnd());
    g.SetTextRenderingHint(FTextRendering == label::tClearType ? TextRenderingHintClearTypeGridFit
                                                               : TextRenderingHintAntiAliasGridFit);
    const TGPRectF box{x, y, float(w), float(h)};
    const TGPRectF layout{x, y, r.Width - x, r.Height - y};
    if (c.GradientType() == graphics::gtTexture) {
        if (c.Picture()->Empty())
            return;
        auto *bytes = Create<TMemoryStream>();
        c.Picture()->SaveToStream(*bytes);
        bytes->SetPosition(0);
        {
            Ref<IStream> stream(Create<TStreamAdapter>(bytes, soReference));
            graphics::TGPImage image(stream.get());
            graphics::TGPTextureBrush brush(&image, WrapModeTile);
            g.DrawString(text, int32_t(text.size()), font.get(), layout, &format, &brush);
        }
        Free(bytes);
        return;
    }
    if (const std::unique_ptr<TGPBrush> brush = CaptionBrush(c, box, start, end))
        g.DrawString(text, int32_t(text.size()), font.get(), layout, &format, brush.get());
}

} // namespace controls
