#pragma once
// The 8x8 hatch patterns. Internal.

#include "platform/gdiplus/Brush.h"

#include <QImage>

namespace platform::gdiplus {

/// An 8x8 premultiplied tile of a valid style: its pattern in the fore colour over the back,
/// with the edges of the diagonal styles blended between the two.
QImage HatchTile(HatchStyle style, ARGB foreColor, ARGB backColor);

} // namespace platform::gdiplus
