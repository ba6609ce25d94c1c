// How a button moves its centred caption to make room for its picture.
#pragma once

#include "graphics/buttons/GDIPButton.h"
#include "graphics/wrappers/GPTypes.h"

#include <cstdint>

namespace graphics {

/// Moves the centred caption point P beside a pw x ph picture by layout; a picture on the
/// right of a caption that does not fit narrows the caption to the button's free width.
void PlaceCaptionBesidePicture(TGDIPButtonLayout layout, int32_t spacing, int32_t pw, int32_t ph,
                               int32_t width, TGPPointF &P, float &tw, TGPRectF &TR);

} // namespace graphics
