// One routine that fills a rectangle or path with a solid colour, a linear or angled gradient,
// a hatch or a picture, and outlines it.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/GradientType.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/Pen.h"

#include <cstdint>

namespace graphics {

class TAdvGDIPPicture;
class TGPGraphics;
class TGPGraphicsPath;

/// What FillGDIP paints, and where.
struct TGDIPFillParameters {
    TGPGraphics *Graphics = nullptr;
    /// Outline filled and drawn when Fillpath is true.
    TGPGraphicsPath *Path = nullptr;
    bool Fillpath = false;
    /// The rectangle; always the extent of the gradient.
    TGPRectF R;
    TAdvGradientType GT = gtSolid;
    TColor ColorFrom = clNone, ColorTo = clNone;
    /// Alphas of the two colours; only the low byte counts.
    int32_t OpacityFrom = 255, OpacityTo = 255;
    platform::HatchStyle HatchStyle = platform::HatchStyleHorizontal;
    /// Degrees, for gtAngle.
    int32_t Angle = 0;
    /// Picture of gtTexture; may be nil.
    TAdvGDIPPicture *Image = nullptr;
    /// clNone: no outline.
    TColor BorderColor = clNone;
    int32_t BorderWidth = 1;
    platform::DashStyle BorderStyle = platform::DashStyleSolid;
    /// After a linear gradient, a one-pixel line of the start colour along the top.
    bool Mirror = false;
};

/// Fills and outlines as the parameters say.
void FillGDIP(const TGDIPFillParameters &params);

} // namespace graphics
