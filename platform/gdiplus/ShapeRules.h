#pragma once
// The argument rules of the calls that add or draw a shape: how many points each needs and
// whether its bounding box must have a size. Internal.

#include "platform/gdiplus/Types.h"

#include <optional>

namespace platform::gdiplus {

/// The kinds of shape whose arguments are checked before anything is added or drawn.
enum class Shape { Lines, Curve, Polygon, Arc, Pie, Rectangle, Ellipse };

/// The status a call answers instead of adding (or drawing) the shape, with nothing added;
/// none when the shape may be added. `count` is its number of points (shapes given by a box
/// ignore it), `width` and `height` its box (shapes given by points ignore them).
std::optional<Status> ShapeRefusal(Shape shape, int count, double width = 1, double height = 1);

} // namespace platform::gdiplus
