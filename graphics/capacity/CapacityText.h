// The texts of the capacity bar: plain, or bold outlines over a shadow one pixel lower.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/controls/ControlTypes.h"

#include <string>

namespace platform {
class TFont;
}

namespace graphics {

class TGPGraphics;

/// Draws Text vertically centred in R (rounded to whole pixels), aligned by Alignment, in the
/// font's colour (grey when not enabled); with a shadow as a bold outline of the font's size
/// + 3 over ShadowColor. Bounds receives the measured box, zero when nothing is drawn.
void DrawCapacityText(TGPGraphics *g, platform::TAlignment Alignment, const TGPRectF &R,
                      TGPRectF &Bounds, TColor ShadowColor, bool HasShadow, bool Enabled,
                      const platform::TFont &Font, const std::string &Text);

} // namespace graphics
