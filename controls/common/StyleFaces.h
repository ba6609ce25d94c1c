// The face colours each style preset gives a control's raised parts: the track bar's progress
// and the spinner's columns.
#pragma once

#include "graphics/style/SmoothStyle.h"

#include "platform/gdi/Color.h"

namespace graphics {
class TGDIPFill;
}

namespace controls {

/// A face: gradient, mirrored gradient and border colours.
struct TStyleFace {
    platform::TColor Color, ColorTo, Mirror, MirrorTo, Border;
    /// Whether the mirror half runs as a vertical gradient.
    bool VerticalMirror;
};

/// The face of a style; null for tsCustom (and anything past the last style).
const TStyleFace *StyleFace(graphics::TSmoothStyle style);

/// Writes a face's colours into a fill.
void ApplyStyleFace(const TStyleFace &face, graphics::TGDIPFill &fill);

} // namespace controls
