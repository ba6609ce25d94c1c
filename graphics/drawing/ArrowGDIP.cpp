#include "graphics/drawing/ArrowGDIP.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"

#include <cmath>

namespace graphics {

void ArrowGDIP(TGPGraphics *graphics, TPoint fromPoint, TPoint toPoint, int32_t size, TColor color,
               double factorX, double factorY) {
    // Integer arithmetic, divisions truncating towards zero; 64 bits so that long arrows do
    // not overflow their squares.
    const int64_t lx = Round(size * factorX), ly = Round(size * factorY);
    const int64_t dx = int64_t(toPoint.X) - fromPoint.X, dy = int64_t(toPoint.Y) - fromPoint.Y;
    int64_t d = Round(std::sqrt(double(dx * dx + dy * dy)));
    if (d == 0)
        d = 1;
    const int64_t bx = toPoint.X - dx * lx / d, by = toPoint.Y - dy * ly / d;
    const int64_t hx = (lx / 2) * dy / d, hy = (ly / 2) * dx / d;
    const TGPPointF points[] = {{float(toPoint.X), float(toPoint.Y)},
                                {float(bx + hx), float(by - hy)},
                                {float(bx), float(by)},
                                {float(bx - hx), float(by + hy)}};
    TGPGraphicsPath path(platform::FillModeAlternate);
    path.AddPolygon(points, 4);
    TGPSolidBrush brush(MakeColor(255, color));
    graphics->FillPath(&brush, &path);
}

} // namespace graphics
