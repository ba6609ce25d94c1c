// A soft rectangular shadow.
#pragma once

#include "graphics/wrappers/GPTypes.h"

namespace graphics {

class TGPGraphics;
class TGPGraphicsPath;

/// Fills the path in the colour fading in from transparent over the outer tenth of the way
/// from the outline to the centre: the drop shadows of fills and buttons.
void FillShadowPath(TGPGraphics *graphics, const TGPGraphicsPath &path, ARGB color);

/// Fills the rectangle with grey that fades out over its outer tenth.
void ShadowGDIP(TGPGraphics *graphics, const TGPRectF &rect);

} // namespace graphics
