#include "graphics/drawing/ShadowGDIP.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPPath.h"

namespace graphics {

void FillShadowPath(TGPGraphics *graphics, const TGPGraphicsPath &path, ARGB color) {
    TGPPathGradientBrush brush(&path);
    brush.SetWrapMode(platform::WrapModeClamp);
    const ARGB colors[] = {MakeColor(0, 0, 0, 0), color, color};
    const float positions[] = {0, 0.1f, 1.0f};
    brush.SetInterpolationColors(colors, positions, 3);
    graphics->FillPath(&brush, &path);
}

void ShadowGDIP(TGPGraphics *graphics, const TGPRectF &rect) {
    TGPGraphicsPath path(platform::FillModeAlternate);
    path.AddRectangle(rect);
    FillShadowPath(graphics, path, MakeColor(180, clGray));
}

} // namespace graphics
