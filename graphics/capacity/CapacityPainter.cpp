// Painting of the capacity bar: background, description, legend, segments and reflection.
#include "graphics/capacity/BitmapReflection.h"
#include "graphics/capacity/CapacityColors.h"
#include "graphics/capacity/CapacityText.h"
#include "graphics/capacity/CapsulePath.h"
#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/fill/FillBounds.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/FormatOrEmpty.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPPen.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Object.h"

#include <memory>

namespace graphics {

using namespace platform;

namespace {

// An off-screen platform bitmap of the given size, freed with its owner scope.
struct OffscreenBitmap {
    OffscreenBitmap(int32_t width, int32_t height) : bitmap(Create<TBitmap>()) {
        bitmap->SetSize(width, height);
    }
    ~OffscreenBitmap() { Free(bitmap); }
    OffscreenBitmap(const OffscreenBitmap &) = delete;
    OffscreenBitmap &operator=(const OffscreenBitmap &) = delete;

    TBitmap *bitmap;
};

} // namespace

void TGDIPCapacityBar::Draw(TGPGraphics *g, const TRect &r, double TotalCapacity,
                            TCapacityItems *Items, const std::string &CapacityDes,
                            std::string DesFormat, const std::string &FreeDes,
                            std::string FreeDesFormat, TAntiAlias) {
    if (!CapacityDes.empty()) {
        if (OnGetCapacityFormat)
            OnGetCapacityFormat(this, DesFormat, TotalCapacity);
        DesFormat = FormatOrEmpty(DesFormat, TotalCapacity);
    }
    const int32_t count = Items ? Items->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        TCapacityItem *item = Items->Items(i);
        item->FLegendFormat = FLegendFormat;
        item->FDisplayValue = item->FValue;
        if (OnGetLegendFormat)
            OnGetLegendFormat(this, item, item->FLegendFormat, item->FDisplayValue);
        item->FLegendFormat = FormatOrEmpty(item->FLegendFormat, item->FDisplayValue);
    }
    CalculateCapacityBarRect(g, InsideRect(r), TotalCapacity, Items, CapacityDes, DesFormat,
                             FreeDes);
    FreeDesFormat = FormatOrEmpty(FFreeFormat, FFreeSpace);
    if (!FTransparent)
        DrawBackGround(g, r);
    DrawCapacityDescription(g, CapacityDes, DesFormat);
    DrawLegend(g, Items, FreeDes, FreeDesFormat);
    DrawBar(g, Items);
}

void TGDIPCapacityBar::DrawBackGround(TGPGraphics *g, const TRect &r) const {
    FBackGroundFill->Fill(g, BackgroundFillRect(*FBackGroundFill, r), 255, 255, 255, 255, 255);
}

void TGDIPCapacityBar::DrawCapacityDescription(TGPGraphics *g, const std::string &CapacityDes,
                                               const std::string &DesFormat) {
    const bool shadow = FCapacityTextShadowColor != clNone;
    TGPRectF bounds;
    DrawCapacityText(g, taLeftJustify, FCapDesRect, bounds, FCapacityTextShadowColor, shadow, true,
                     *FCapacityFont, CapacityDes);
    DrawCapacityText(g, taLeftJustify, FCapFormatRect, bounds, FCapacityTextShadowColor, shadow,
                     true, *FCapacityFont, DesFormat);
}

void TGDIPCapacityBar::DrawLegend(TGPGraphics *g, TCapacityItems *Items, const std::string &FreeDes,
                                  const std::string &FreeDesFormat) {
    const bool shadow = FLegendTextShadowColor != clNone;
    TGPRectF bounds;
    const auto entry = [&](const TPoint &mark, TColor color, TColor colorTo, const TGPRectF &des,
                           const std::string &description, const TGPRectF &format,
                           const std::string &value) {
        DrawLegendMark(g, mark, color, colorTo);
        DrawCapacityText(g, taLeftJustify, des, bounds, FLegendTextShadowColor, shadow, true,
                         *FLegendFont, description);
        DrawCapacityText(g, taLeftJustify, format, bounds, FLegendTextShadowColor, shadow, true,
                         *FLegendFont, value);
    };
    for (int32_t i = 0; Items && i < Items->Count(); ++i) {
        const TCapacityItem *item = Items->Items(i);
        entry(item->FMarkPT, item->FColor, item->FColorTo, item->FDesRect, item->FDescription,
              item->FFormatRect, item->FLegendFormat);
    }
    entry(FFreeMarkPT, FColor, FColorTo, FFreeDesRect, FreeDes, FFreeFormatRect, FreeDesFormat);
}

void TGDIPCapacityBar::DrawLegendMark(TGPGraphics *g, const TPoint &P, TColor Color,
                                      TColor ColorTo) const {
    // Nothing measured leaves no room for a mark.
    if (FMarkSize <= 0)
        return;
    const float side = float(FMarkSize);
    OffscreenBitmap mark(FMarkSize, FMarkSize);
    {
        TGPGraphics mg(mark.bitmap->Canvas()->Handle());
        const TGPLinearGradientBrush brush(TGPRectF{0, 0, side, side}, ColorToARGB(Color),
                                           ColorToARGB(ColorTo), 60, false);
        mg.FillRectangle(&brush, 0, 0, side, side);
        const TGPPen pen(ColorToARGB(DarkenColor(ColorTo, 30)), 1);
        mg.DrawRectangle(&pen, 0, 0, side - 1, side - 1);
    }
    DrawBitmap(g, P, *mark.bitmap);
    if (!FReflection)
        return;
    const std::unique_ptr<TGPBitmap> reflection = CreateReflection(
        *mark.bitmap, FReflectionOpacityStart, FReflectionOpacityEnd, FMarkSize - 1);
    if (reflection)
        g->DrawImage(reflection.get(),
                     TGPRectF{float(P.X), float(P.Y + FMarkSize + FReflectionAxis), side, side});
}

void TGDIPCapacityBar::DrawBar(TGPGraphics *g, TCapacityItems *Items) {
    const int32_t w = Round(FBarRect.Width), h = PaintedBarHeight();
    // A bar squeezed to nothing by its texts has no bitmap to paint.
    if (w <= 0 || h <= 0)
        return;
    const TGPPen outline(ColorToARGB(FBackGroundFill->Color()), 1);
    OffscreenBitmap bar(w, h);
    {
        TGPGraphics bg(bar.bitmap->Canvas()->Handle());
        const float height = float(h);
        DrawItem(&bg, TGPRectF{float(FFreeLeft) - FBarRect.X, 0, float(FFreeWidth), height}, FColor,
                 FColorTo, 0);
        for (int32_t i = 0; Items && i < Items->Count(); ++i) {
            const TCapacityItem *item = Items->Items(i);
            DrawItem(&bg, TGPRectF{float(item->FLeft) - FBarRect.X, 0, float(item->FWidth), height},
                     item->FColor, item->FColorTo, 0);
        }
        if (FRounded)
            bg.DrawPath(&outline, CreateCapsulePath(TGPRectF{0, 0, float(w), height}).get());
    }

    const TGPRectF painted{FBarRect.X, FBarRect.Y, FBarRect.Width, float(h)};
    if (FRounded)
        g->SetClip(CreateCapsulePath(painted).get(), CombineModeReplace);
    const TPoint origin{Round(FBarRect.X), Round(FBarRect.Y)};
    DrawBitmap(g, origin, *bar.bitmap);
    g->ResetClip();

    if (FReflection) {
        if (FRounded)
            g->SetClip(CreateCapsulePath(TGPRectF{painted.X, painted.Y + float(h + FReflectionAxis),
                                                  painted.Width, painted.Height})
                           .get(),
                       CombineModeReplace);
        if (FUpdateReflection || !FReflectionPic) {
            FReflectionPic =
                CreateReflection(*bar.bitmap, FReflectionOpacityStart, FReflectionOpacityEnd, h);
            FUpdateReflection = false;
        }
        if (FReflectionPic)
            g->DrawImage(FReflectionPic.get(),
                         TGPRectF{float(origin.X), float(origin.Y + h + FReflectionAxis), float(w),
                                  float(h)});
        g->ResetClip();
    }
    if (FRounded)
        g->DrawPath(&outline, CreateCapsulePath(painted).get());
}

void TGDIPCapacityBar::DrawItem(TGPGraphics *g, const TCapacityItem *Item) const {
    const int32_t h = PaintedBarHeight();
    const float x0 = float(Round(FBarRect.X));
    if (Item)
        DrawItem(g, TGPRectF{float(Item->FLeft), FBarRect.Y, float(Item->FWidth), float(h)},
                 Item->FColor, Item->FColorTo, x0);
    else
        DrawItem(g, TGPRectF{float(FFreeLeft), FBarRect.Y, float(FFreeWidth), float(h)}, FColor,
                 FColorTo, x0);
}

void TGDIPCapacityBar::DrawItem(TGPGraphics *g, const TGPRectF &R, TColor Color, TColor ColorTo,
                                float X0) const {
    // A segment without width (a value of 0 or less, a full bar) paints nothing.
    if (!(R.Width > 0 && R.Height > 0))
        return;
    g->SetSmoothingMode(SmoothingModeNone);
    const float t = R.Height / 3;
    const TGPSolidBrush top(ColorToARGB(Color));
    g->FillRectangle(&top, R.X, R.Y, R.Width, t);
    const TGPRectF middle{R.X, R.Y + t - 1, R.Width, t + 1};
    const TGPLinearGradientBrush gradient(middle, ColorToARGB(Color), ColorToARGB(ColorTo),
                                          LinearGradientModeVertical);
    g->FillRectangle(&gradient, middle);
    const TGPSolidBrush bottom(ColorToARGB(ColorTo));
    g->FillRectangle(&bottom, R.X, R.Y + R.Height - t - 1, R.Width, t + 1);
    const float right = R.X + R.Width, lowest = R.Y + R.Height - 1;
    const TGPPen shade(MakeColor(30, clGray), 1), edge(MakeColor(100, clGray), 1);
    g->DrawLine(&shade, R.X, R.Y + R.Height - 2, right, R.Y + R.Height - 2);
    g->DrawLine(&edge, R.X, lowest, right, lowest);

    if (FDivisions <= 0)
        return;
    const int32_t step = Round(FBarRect.Width / FDivisions);
    const TGPPen dark(MakeColor(150, DarkenColor(ColorTo, 25)), 1);
    const TGPPen light(MakeColor(120, BlendColor(Color, clWhite, 90)), 1);
    for (int64_t k = 1; k <= FDivisions; ++k) {
        const float x = X0 + float(k * step);
        if (x >= right)
            break;
        if (x >= R.X) {
            g->DrawLine(&dark, x, R.Y, x, lowest);
            g->DrawLine(&light, x + 1, R.Y, x + 1, lowest);
        }
        // With a step of 0 every further line falls on the same place.
        if (step <= 0)
            break;
    }
}

} // namespace graphics
