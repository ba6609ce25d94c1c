#include "graphics/fill/FillBounds.h"

#include "graphics/fill/GDIPFill.h"

namespace graphics {

TRect InsideFillBorder(const TGDIPFill &fill, const TRect &r) {
    TRect inside{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    if (fill.BorderColor() != clNone) {
        const int32_t width = fill.BorderWidth();
        const int32_t d = width == 1 ? 1 : (width + 1) / 2;
        inside = {inside.Left + d, inside.Top + d, inside.Right - d, inside.Bottom - d};
    }
    return inside;
}

TGPRectF BackgroundFillRect(const TGDIPFill &fill, const TRect &r) {
    const float width = float(r.Width()), height = float(r.Height());
    if (fill.BorderWidth() != 0 && fill.BorderColor() != clNone)
        return {float(r.Left), float(r.Top), width - 1, height - 1};
    return {float(r.Left - 1), float(r.Top - 1), width + 1, height + 1};
}

} // namespace graphics
