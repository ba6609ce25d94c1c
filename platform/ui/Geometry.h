#pragma once
// Points and rectangles in pixels, as the window and drawing calls take them.

#include <cstdint>

namespace platform {

/// A point in pixels.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint &) const = default;
};

/// A rectangle; Right and Bottom lie just outside it.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool operator==(const TRect &) const = default;
};

/// A point from its coordinates.
constexpr TPoint Point(int32_t x, int32_t y) {
    return {x, y};
}

/// A rectangle from its edges.
constexpr TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return {left, top, right, bottom};
}

/// A rectangle from its top-left corner and size.
constexpr TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {left, top, left + width, top + height};
}

/// Whether `point` lies inside `rect` (the right and bottom edges are outside).
constexpr bool PtInRect(const TRect &rect, TPoint point) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top &&
           point.Y < rect.Bottom;
}

} // namespace platform
