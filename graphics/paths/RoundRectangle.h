// The outline of a rectangle with selected corners rounded: the shape behind every fill,
// shadow, border, glow and focus outline.
#pragma once

#include "graphics/helpers/FillTypes.h"
#include "graphics/wrappers/GPTypes.h"

#include <cstdint>

namespace graphics {

class TGPGraphicsPath;

/// A new path (caller frees) holding one closed figure: the rectangle with the corners that
/// roundingType selects rounded by radius. Radii are used as given; an unknown type gives an
/// empty path. The last argument is not read.
TGPGraphicsPath *CreateRoundRectangle(const TGPRectF &R, int32_t Radius,
                                      TFillRoundingType RoundingType, bool Unused = false);

/// Adds the same outline's segments to an open figure of a path, without closing it.
void AddRoundRectangle(TGPGraphicsPath &path, const TGPRectF &R, int32_t Radius,
                       TFillRoundingType RoundingType);

} // namespace graphics
