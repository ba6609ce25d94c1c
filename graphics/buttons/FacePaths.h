// The shapes of the glossy button face: its upper and lower parts, divided by a downward
// bulging curve, and a ring along a rounded outline.
#pragma once

#include "graphics/helpers/FillTypes.h"
#include "graphics/helpers/Geometry.h"

#include <cstdint>

namespace graphics {

class TGPGraphicsPath;

/// The upper face of rect (rounded top corners of radius r) down to the curve that bulges a
/// pixels below the sides' ends; empty when a is 0. Caller frees.
TGPGraphicsPath *CreateUpperFacePath(const TRect &rect, int32_t r, int32_t a);
/// The lower face from the curve down to twice the rect's height (rounded bottom corners);
/// empty when a is 0. Caller frees.
TGPGraphicsPath *CreateLowerFacePath(const TRect &rect, int32_t r, int32_t a);
/// The rounded outline of rect and the same outline shrunk by width on every side, one path:
/// filled alternately, a ring of that width. Caller frees.
TGPGraphicsPath *CreateRoundRing(const TRect &rect, int32_t radius, TFillRoundingType type,
                                 int32_t width);

} // namespace graphics
