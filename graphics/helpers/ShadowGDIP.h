// A soft rectangular shadow.
#pragma once

#include "graphics/wrappers/GPTypes.h"

namespace graphics {

class TGPGraphics;

/// Fills the rectangle with grey that fades out over its outer tenth.
void ShadowGDIP(TGPGraphics *graphics, const TGPRectF &rect);

} // namespace graphics
