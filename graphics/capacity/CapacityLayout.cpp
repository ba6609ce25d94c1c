// Layout of the capacity bar: description block, legend row, segments, and the hit test.
#include "graphics/capacity/GDIPCapacityBar.h"

#include "graphics/fill/FillBounds.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/Round.h"
#include "graphics/status/GDIPFont.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPStringFormat.h"

#include "platform/gdi/Font.h"

#include <algorithm>
#include <limits>

namespace graphics {

namespace {

float Right(const TGPRectF &r) {
    return r.X + r.Width;
}

// Segment edges stay in range however large the values are against the capacity.
int32_t Saturated(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// One legend entry's texts placed beside its mark at (x, y).
void PlaceEntry(int32_t x, int32_t y, int32_t markSize, int32_t textGap, TPoint &mark,
                TGPRectF &des, TGPRectF &format) {
    mark = TPoint{x, y};
    des.X = format.X = float(x + markSize + 4);
    des.Y = float(y);
    format.Y = float(y) + des.Height + float(textGap);
}

// How far the next legend entry starts after an entry with these texts.
int32_t EntryAdvance(const TGPRectF &des, const TGPRectF &format, int32_t markSize,
                     int32_t spacing) {
    return Round(std::max(des.Width, format.Width)) + markSize + spacing;
}

} // namespace

TRect TGDIPCapacityBar::InsideRect(const TRect &r) const {
    const TRect inside = InsideFillBorder(*FBackGroundFill, r);
    return {inside.Left + FOffsetX, inside.Top + FOffsetY, inside.Right - FOffsetX,
            inside.Bottom - FOffsetY};
}

TGPRectF TGDIPCapacityBar::GetInsideRectF(const TRect &r) const {
    const TRect i = InsideRect(r);
    return {float(i.Left), float(i.Top), float(i.Right - i.Left), float(i.Bottom - i.Top)};
}

TGPRectF TGDIPCapacityBar::GetTextSize(TGPGraphics *g, const TGPRectF &r, const std::string &Text,
                                       const platform::TFont &Font) const {
    g->SetSmoothingMode(platform::SmoothingModeAntiAlias);
    const std::unique_ptr<TGPFont> font = CreateGDIPFont(Font);
    const TGPStringFormat format(0, 0);
    TGPRectF box{};
    const std::u16string wide = WideText(Text);
    g->MeasureString(wide, int32_t(wide.size()), font.get(), r, &format, box);
    box.Width += 9;
    return box;
}

int32_t TGDIPCapacityBar::PaintedBarHeight() const {
    return FReflection ? Round(FBarRect.Height / 2.0) : Round(FBarRect.Height);
}

void TGDIPCapacityBar::CalculateCapacityBarRect(TGPGraphics *g, const TRect &ir,
                                                double TotalCapacity, TCapacityItems *Items,
                                                const std::string &CapacityDes,
                                                const std::string &DesFormat,
                                                const std::string &FreeDes) {
    const int32_t L = ir.Left, T = ir.Top, R = ir.Right, B = ir.Bottom;
    const TGPRectF layout{float(L), float(T), float(R - L), float(B - T)};
    const int32_t count = Items ? Items->Count() : 0;

    FCapDesRect = GetTextSize(g, layout, CapacityDes, *FCapacityFont);
    FCapFormatRect = GetTextSize(g, layout, DesFormat, *FCapacityFont);
    FCapDesRect.Y =
        float(T) +
        (float(B - T) - (float(FTextGap) + FCapDesRect.Height + FCapFormatRect.Height)) / 2;
    FCapFormatRect.Y = FCapDesRect.Y + FCapDesRect.Height + float(FTextGap);
    const int32_t BL = Round(std::max(Right(FCapDesRect), Right(FCapFormatRect))) + FOffsetX;

    int32_t S = 0, M = 0;
    double taken = 0;
    for (int32_t i = 0; i < count; ++i) {
        TCapacityItem *item = Items->Items(i);
        item->FDesRect = GetTextSize(g, layout, item->FDescription, *FLegendFont);
        item->FDesRect.Width *= 1.2f;
        item->FFormatRect = GetTextSize(g, layout, item->FLegendFormat, *FLegendFont);
        S += Round(std::max(item->FDesRect.Width, item->FFormatRect.Width));
        M = Round(std::max<double>(M, item->FDesRect.Height));
        taken += item->FValue;
    }
    FFreeSpace = TotalCapacity - taken;
    FFreeDesRect = GetTextSize(g, layout, FreeDes, *FLegendFont);
    FFreeFormatRect = GetTextSize(g, layout, FFreeFormat, *FLegendFont);
    S += Round(std::max(FFreeDesRect.Width, FFreeFormatRect.Width));
    M = Round(std::max<double>(M, FFreeDesRect.Height));
    FMarkSize = M - 3;

    const int32_t n = count + 1;
    S += (FMarkSize + 4) * n;
    int32_t spacing = std::max(0, ((R - BL) - S) / n);
    int32_t x0 = BL;
    if (spacing > 20) {
        spacing = 20;
        x0 = BL + ((R - BL) - ((n - 1) * 20 + S)) / 2;
    }

    const int32_t legendHeight = 2 * M + FTextGap;
    const int32_t Y = FLegendPos == lpTop ? T : B - legendHeight;
    FLegendRect = {float(x0), float(Y), float(R - BL), float(legendHeight)};
    FBarRect.X = float(BL);
    FBarRect.Width = float(R - BL);

    int32_t x = x0;
    for (int32_t i = 0; i < count; ++i) {
        TCapacityItem *item = Items->Items(i);
        PlaceEntry(x, Y, FMarkSize, FTextGap, item->FMarkPT, item->FDesRect, item->FFormatRect);
        x += EntryAdvance(item->FDesRect, item->FFormatRect, FMarkSize, spacing);
    }
    PlaceEntry(x, Y, FMarkSize, FTextGap, FFreeMarkPT, FFreeDesRect, FFreeFormatRect);

    // Without a positive capacity and bar width there is nothing to divide into segments.
    const double barWidth = FBarRect.Width;
    const bool divisible = TotalCapacity > 0 && barWidth > 0;
    int32_t xb = BL;
    for (int32_t i = 0; i < count; ++i) {
        TCapacityItem *item = Items->Items(i);
        item->FLeft = xb;
        item->FWidth =
            divisible && item->FValue > 0 ? Round(item->FValue / (TotalCapacity / barWidth)) : 0;
        xb = Saturated(int64_t(xb) + item->FWidth);
    }
    FFreeLeft = xb;
    FFreeWidth = Saturated(int64_t(Round(BL + barWidth)) - FFreeLeft);

    if (FLegendPos == lpTop) {
        FBarRect.Y = float(Y + legendHeight + 3);
        FBarRect.Height = float((B - T) - legendHeight);
    } else {
        FBarRect.Y = float(T);
        FBarRect.Height = float((B - T) - legendHeight + (FReflection ? 4 : -8));
    }
}

TCapacityItem *TGDIPCapacityBar::PtOnItem(const TPoint &P, TCapacityItems *Items) const {
    if (!Items)
        return nullptr;
    const int32_t top = Round(FBarRect.Y), bottom = top + PaintedBarHeight();
    for (int32_t i = 0; i < Items->Count(); ++i) {
        TCapacityItem *item = Items->Items(i);
        if (P.X >= item->FLeft && P.X < item->FLeft + item->FWidth && P.Y >= top && P.Y < bottom)
            return item;
    }
    return nullptr;
}

} // namespace graphics
