// Placement of a fill's picture in the fill's bounds.
#pragma once

#include "graphics/helpers/FillTypes.h"
#include "graphics/helpers/Geometry.h"

#include <cstdint>

namespace graphics {

class TAdvGDIPPicture;
class TGPGraphics;

/// The rectangle a w x h picture takes at `position` in `bounds`; ppCustom places it at
/// (left, top) of the surface. Edges are held within +-kFarPixels (platform/ui/FarLimit.h), where
/// drawing still takes them. False for ppTiled (the gradient's texture) and unknown positions.
bool FillPictureTarget(TFillPicturePosition position, int32_t left, int32_t top,
                       const TRect &bounds, int32_t w, int32_t h, TRect &target);

/// Draws a non-empty picture scaled into its target rectangle.
void DrawFillPicture(TGPGraphics *graphics, TAdvGDIPPicture *picture, TFillPicturePosition position,
                     int32_t left, int32_t top, const TRect &bounds, int32_t w, int32_t h);

} // namespace graphics
