// Where painters with a background fill paint it, and the room its border leaves inside.
#pragma once

#include "graphics/helpers/Geometry.h"
#include "graphics/wrappers/GPTypes.h"

namespace graphics {

class TGDIPFill;

/// r less its right and bottom pixel and the fill's border: 1 for a border of 1, else half
/// the border width rounded up.
TRect InsideFillBorder(const TGDIPFill &fill, const TRect &r);

/// The rectangle a background fill covers for r: a pixel larger all round without a border,
/// inside r's right and bottom pixel with one.
TGPRectF BackgroundFillRect(const TGDIPFill &fill, const TRect &r);

} // namespace graphics
