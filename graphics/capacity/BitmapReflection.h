// Platform bitmaps drawn on a surface, and their fading mirror images.
#pragma once

#include "graphics/helpers/Geometry.h"

#include <memory>

namespace platform {
class TBitmap;
}

namespace graphics {

class TGPBitmap;
class TGPGraphics;

/// Draws the bitmap at P at its own size; raises "Could not allocate memory for image" when
/// the bitmap cannot be handed over.
void DrawBitmap(TGPGraphics *g, const TPoint &P, platform::TBitmap &Bitmap);

/// The bitmap upside down, its rows fading from OpacityStart to OpacityEnd over Height rows
/// and transparent below; null for an empty bitmap or a ramp without rows.
std::unique_ptr<TGPBitmap> CreateReflection(platform::TBitmap &Bitmap, int32_t OpacityStart,
                                            int32_t OpacityEnd, int32_t Height);

} // namespace graphics
