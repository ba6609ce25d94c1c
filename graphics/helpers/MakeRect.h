// Rectangles and points of the painting records, built in one call.
#pragma once

#include "graphics/wrappers/GPTypes.h"

#include <cstdint>

namespace graphics {

/// The float rectangle of the four values, in this order.
constexpr TGPRectF MakeRect(float x, float y, float width, float height) {
    return {x, y, width, height};
}

/// The float point.
constexpr TGPPointF MakePoint(float x, float y) {
    return {x, y};
}

/// The integer point.
constexpr TGPPoint MakePoint(int32_t x, int32_t y) {
    return {x, y};
}

} // namespace graphics
