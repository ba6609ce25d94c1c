#pragma once
// Our scan-line rasteriser of path gradients. Internal.

#include "platform/gdiplus/BrushObject.h"

#include <QImage>
#include <QRect>
#include <QTransform>

namespace platform::gdiplus {

/// Renders the gradient over the device pixels of `area` (pixel centres at whole coordinates
/// after `toDevice`) as a premultiplied image; pixels outside the outline stay transparent.
/// Each pixel's colour follows t, 0 on the outline and 1 at the centre, measured along the ray
/// from the centre point through the pixel.
QImage RenderPathGradient(const PathGradientFill &fill, const QTransform &toDevice,
                          const QRect &area);

} // namespace platform::gdiplus
