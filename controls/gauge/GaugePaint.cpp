// Painting the dial: the off-screen dial bitmap with its layers, the text routine, and the
// transparent paint of the control.
#include "controls/gauge/AdvSmoothGauge.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/PaintMessages.h"

#include <memory>
#include <utility>

namespace controls {

using namespace graphics;
using namespace platform;

TextRenderingHint TAdvSmoothGauge::RenderingHint() const {
    static constexpr TextRenderingHint hints[] = {TextRenderingHintAntiAlias,
                                                  TextRenderingHintAntiAliasGridFit,
                                                  TextRenderingHintClearTypeGridFit};
    return hints[FTextRendering];
}

void TAdvSmoothGauge::Paint() {
    DrawGauge(Canvas(), Bounds(0, 0, Width(), Height()));
}

void TAdvSmoothGauge::DrawGauge(TCanvas *ACanvas, const TRect &) {
    TGPGraphics g(ACanvas->Handle());
    g.SetSmoothingMode(4);
    g.SetTextRenderingHint(RenderingHint());
    Draw(g);
    DrawPointer(g, fwidth / 2.0 + fxp, fheight / 2.0 + fyp);
}

TGPRectF TAdvSmoothGauge::PanelRect() const {
    return {float(Width() / 2.0 - Width() / 5.0), float(Height() / 1.23), float(Width() / 2.5),
            float(Height() / 9.0)};
}

std::unique_ptr<TGPBitmap> TAdvSmoothGauge::DialUnderReadout() {
    const auto fresh = [this] {
        auto bitmap = std::make_unique<TGPBitmap>(Width(), Height(), PixelFormat32bppARGB);
        TGPGraphics b(bitmap.get());
        b.SetSmoothingMode(4);
        b.SetTextRenderingHint(RenderingHint());
        DrawDialLayers(b);
        return bitmap;
    };
    // A handler may give other texts on every paint, so with one nothing is kept.
    if (OnGetValueText)
        return fresh();
    if (!FDialLayers || FDialLayers->GetWidth() != uint32_t(Width()) ||
        FDialLayers->GetHeight() != uint32_t(Height()))
        FDialLayers = fresh();
    return std::unique_ptr<TGPBitmap>(FDialLayers->Clone());
}

void TAdvSmoothGauge::DrawDialLayers(TGPGraphics &b) {
    if (FInnerCircle->Color() != clNone) {
        TGPSolidBrush face(MakeColor(uint8_t(FInnerCircle->Opacity()), FInnerCircle->Color()));
        b.FillEllipse(&face, float(fxp), float(fyp), float(fwidth), float(fheight));
    }
    if (FOuterCircle->Color() != clNone) {
        TGPSolidBrush ring(MakeColor(uint8_t(FOuterCircle->Opacity()), FOuterCircle->Color()));
        TGPPen pen(&ring, float(fwidth * FOuterCircle->Width()));
        b.DrawEllipse(&pen, frectImg);
    }
    if (FOuterRim->Color() != clNone) {
        TGPPen pen(MakeColor(uint8_t(FOuterRim->Opacity()), FOuterRim->Color()),
                   float(FOuterRim->Width()));
        b.DrawEllipse(&pen, float(fxp), float(fyp), float(fwidth), float(fheight));
    }
    DrawSections(b);
    DrawCalibration(b);
    const TAdvSmoothGaugeThreshold &threshold = *FArc->Threshold();
    if (FArc->Color() != clNone) {
        TGPPen pen(MakeColor(uint8_t(FArc->Opacity()), FArc->Color()), Width() / 40.0f);
        double start = threshold.StartAngle(), sweep = threshold.SweepAngle();
        if (threshold.ThresholdKind() == tkValue) {
            start = GetAngle(threshold.StartValue());
            sweep = GetAngle(threshold.EndValue()) - start;
        }
        b.DrawArc(&pen, Frg, float(start), float(sweep));
    }
    if (threshold.Color() != clNone) {
        TGPPen pen(MakeColor(uint8_t(threshold.Opacity()), threshold.Color()), Width() / 50.0f);
        b.DrawArc(&pen, Frg, float(FSta), float(FSwpa));
    }
    if (FDigit->Visible() && FDigit->BackGroundColor() != clNone) {
        TGPSolidBrush brush(
            MakeColor(uint8_t(FDigit->BackGroundOpacity()), FDigit->BackGroundColor()));
        b.FillRectangle(&brush, PanelRect());
    }
}

void TAdvSmoothGauge::Draw(TGPGraphics &g) {
    // What a paint puts on the kept dial depends on the read-out's text and the focus alone,
    // unless a handler may give other texts on every paint.
    const bool keep = !OnGetValueText && !OnDisplayValue;
    const std::pair<std::string, bool> shows{FormatFloat(FValueFormat, fcurrentValue),
                                             ShowsFocusOutline()};
    if (!keep || !FDialShown || shows != FDialShows) {
        FDialShown = DialWithReadout();
        FDialShows = shows;
    }
    g.DrawImage(FDialShown.get(), frectImg);
    if (!keep)
        FDialShown.reset();
}

std::unique_ptr<TGPBitmap> TAdvSmoothGauge::DialWithReadout() {
    // Everything under the read-out is kept between paints; what follows it (read-out, caption,
    // focus outline) is drawn on a copy in the same order as ever, so the pixels are the same.
    std::unique_ptr<TGPBitmap> backgroundImg = DialUnderReadout();
    TGPGraphics b(backgroundImg.get());
    b.SetSmoothingMode(4);
    b.SetTextRenderingHint(RenderingHint());
    if (FDigit->Visible()) {
        if (FDigit->BackGroundColor() != clNone) {
            const TGPRectF panel = PanelRect();
            DisplayNumber(b, fcurrentValue,
                          {panel.X, float(Height() / 1.21), panel.Width, float(Height() / 12.0)});
        }
        TGPSolidBrush captionBrush(MakeColor(255, fFont->Color()));
        DrawString(b, fdialText, *fFont, captionBrush, {0, 0}, nullptr, true);
    }
    if (ShowsFocusOutline()) {
        TGPPen pen(MakeColor(255, clBlack), 1.0f);
        pen.SetDashStyle(DashStyleDot);
        TGPGraphicsPath path;
        path.AddEllipse(frectImg.X - 3, frectImg.Y - 3, frectImg.Width + 6, frectImg.Height + 6);
        b.DrawPath(&pen, &path);
    }
    return backgroundImg;
}

void TAdvSmoothGauge::DrawSections(TGPGraphics &g) {
    for (int i = 0; i < FSections->Count(); ++i) {
        const TAdvSmoothGaugeSection &section = *FSections->Items(i);
        if (section.Color() == clNone)
            continue;
        const float start = float(GetAngle(section.StartValue()));
        const float sweep = float(GetAngle(section.EndValue())) - start;
        const float outer = float(section.OuterMargin()), inner = float(section.InnerMargin());
        const TGPRectF o{outer, outer, Width() - 2 * outer, Height() - 2 * outer};
        TGPGraphicsPath path;
        if (section.InnerMargin() > 0) {
            path.AddArc(o, start + sweep, -sweep);
            path.AddArc({Width() / 2.0f - inner, Height() / 2.0f - inner, 2 * inner, 2 * inner},
                        start, sweep);
        } else {
            path.AddPie(o, start, sweep);
        }
        TGPSolidBrush brush(MakeColor(uint8_t(section.Opacity()), section.Color()));
        g.FillPath(&brush, &path);
    }
}

void TAdvSmoothGauge::DrawCalibration(TGPGraphics &g) {
    TGPPen divisionPen(MakeColor(255, fDivColor), float(FDivWidth));
    TGPPen subDivisionPen(MakeColor(255, fSubDivColor), float(FSubDivWidth));
    TGPSolidBrush numberBrush(MakeColor(255, FValueFont->Color()));
    TGPStringFormat format(StringFormatFlagsNoClip);
    format.SetAlignment(StringAlignmentCenter);
    for (const TCalibrationValue &tick : FCalibrationValues) {
        const auto line = [&](TGPPen &pen) {
            g.DrawLine(&pen, float(tick.x), float(tick.y), float(tick.x1), float(tick.y1));
        };
        if (tick.ValueType == cvSmall && fSubDivColor != clNone)
            line(subDivisionPen);
        if (tick.ValueType != cvLarge)
            continue;
        if (fDivColor != clNone)
            line(divisionPen);
        if (!FShowValues)
            continue;
        std::string text = FloatToStr(tick.rv);
        if (OnGetValueText)
            OnGetValueText(this, tick.rv, text);
        DrawString(g, text, *FValueFont, numberBrush, {float(tick.tx), float(tick.ty)}, &format,
                   false);
    }
}

void TAdvSmoothGauge::DrawString(TGPGraphics &g, const std::string &Text, TFont &AFont,
                                 const TGPBrush &Brush, TGPPointF Point,
                                 const TGPStringFormat *StringFormat, bool Centered) {
    const std::unique_ptr<TGPFont> font(g.MakeFont(AFont));
    const std::u16string text = ToUtf16(Text);
    if (!Centered) {
        g.DrawString(text, -1, font.get(), Point, StringFormat, &Brush);
        return;
    }
    TGPRectF box;
    g.MeasureString(text, -1, font.get(), TGPPointF{0, 0}, StringFormat, box);
    // Drawn from the measured box's corner rather than into the box, which the measurement's
    // rounding could make too narrow for the last letter.
    g.DrawString(text, -1, font.get(), TGPPointF{Width() / 2.0f - box.Width / 2, Height() / 1.5f},
                 StringFormat, &Brush);
}

} // namespace controls
