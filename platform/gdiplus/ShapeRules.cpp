// One table of minimum point counts and size checks, so paths and drawing calls agree.

#include "platform/gdiplus/ShapeRules.h"

#include <iterator>

namespace platform::gdiplus {
namespace {

struct ShapeRule {
    int minPoints;
    /// Whether the box must be wider and taller than nothing.
    bool sized;
    /// What a shape breaking the rule gets: rectangles and ellipses are quietly left out,
    /// others refused.
    Status refusal;
};

/// In the order of Shape.
constexpr ShapeRule rules[] = {
    {1, false, InvalidParameter}, // Lines
    {2, false, InvalidParameter}, // Curve
    {3, false, InvalidParameter}, // Polygon
    {0, true, InvalidParameter},  // Arc
    {0, true, InvalidParameter},  // Pie
    {0, true, Ok},                // Rectangle
    {0, true, Ok},                // Ellipse
};
static_assert(std::size(rules) == int(Shape::Ellipse) + 1);

} // namespace

std::optional<Status> ShapeRefusal(Shape shape, int count, double width, double height) {
    const ShapeRule &rule = rules[int(shape)];
    if (count < rule.minPoints || (rule.sized && !(width > 0 && height > 0)))
        return rule.refusal;
    return std::nullopt;
}

} // namespace platform::gdiplus
