// The track bar's rectangles and the mapping between pixels along the scale and values.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include <algorithm>
#include <cmath>

namespace controls {

using graphics::TGPRectF;
using platform::TRect;

TRect TAdvSmoothTrackBar::InsideRect() const {
    TRect r = platform::Rect(0, 0, Width(), Height());
    const int32_t shadow = FFill->ShadowColor() != platform::clNone ? FFill->ShadowOffset() : 0;
    r.Right -= 1 + shadow;
    r.Bottom -= 1 + shadow;
    if (FFill->BorderColor() != platform::clNone) {
        const int32_t border = FFill->BorderWidth() == 1 ? 1 : (FFill->BorderWidth() + 1) / 2;
        r = platform::Rect(r.Left + border, r.Top + border, r.Right - border, r.Bottom - border);
    }
    return r;
}

TGPRectF TAdvSmoothTrackBar::GetNumRect() const {
    const TRect i = InsideRect();
    const float half = float(FThumbSize) / 2;
    // Width and Height come from the right and bottom edges, not from differences.
    if (FDirection == dVertical)
        return {float(i.Left), float(i.Top) + half, float(i.Right), float(i.Bottom - FThumbSize)};
    return {float(i.Left) + half, float(i.Top), float(i.Right - FThumbSize), float(i.Bottom)};
}

double TAdvSmoothTrackBar::ScaleLength() const {
    const TGPRectF n = GetNumRect();
    return FDirection == dVertical ? n.Height : n.Width;
}

double TAdvSmoothTrackBar::GetPosition() const {
    const double range = FMaximum - FMinimum;
    if (!(range > 0))
        return 0;
    const double length = ScaleLength();
    return std::min(length, length * (FPosition - FMinimum) / range);
}

double TAdvSmoothTrackBar::GetPosition(double X) const {
    const double range = FMaximum - FMinimum;
    if (!(range > 0))
        return 0;
    const double length = ScaleLength();
    // A control shorter than its thumb and borders has no scale to map onto.
    if (!(length > 0))
        return FMinimum;
    double v = FMinimum + X / length * range;
    if (FSnapToTickMarks) {
        // The grid is the multiples of Step counted from 0, not from Minimum.
        const double tick = std::nearbyint(v / FStep) * FStep;
        if (tick - FSnapMargin <= v && v <= tick + FSnapMargin)
            v = tick;
    }
    return std::max(FMinimum, std::min(FMaximum, v));
}

TGPRectF TAdvSmoothTrackBar::GetSliderRect() const {
    const TRect i = InsideRect();
    const TGPRectF n = GetNumRect();
    const float p = float(GetPosition());
    const float half = float(FThumbSize) / 2;
    if (FDirection == dHorizontal)
        return {n.X + p - half, float(i.Top + 7), float(FThumbSize), float(i.Bottom - 14)};
    return {float(i.Left + 7), (n.Y + n.Height) - p - half, float(i.Right - 14), float(FThumbSize)};
}

} // namespace controls
