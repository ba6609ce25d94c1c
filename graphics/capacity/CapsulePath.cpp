#include "graphics/capacity/CapsulePath.h"

#include "graphics/helpers/Round.h"

namespace graphics {

std::unique_ptr<TGPGraphicsPath> CreateCapsulePath(const TGPRectF &R) {
    const float e = float(Round(R.Height)), x = float(Round(R.X)), y = float(Round(R.Y));
    auto path = std::make_unique<TGPGraphicsPath>(platform::FillModeAlternate);
    path->AddArc(x, y, e, e, -90, -180);
    path->AddArc(x + float(Round(R.Width)) - e, y, e, e, 90, -180);
    path->CloseFigure();
    return path;
}

} // namespace graphics
