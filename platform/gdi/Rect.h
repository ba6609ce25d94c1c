// Points, sizes and rectangles of the drawing calls and the controls.
#pragma once

#include <cstdint>

namespace platform {

/// A point in pixels.
struct TPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const TPoint &) const = default;
};

/// A width and height in pixels.
struct TSize {
    int32_t cx = 0, cy = 0;
    bool operator==(const TSize &) const = default;
};

/// A rectangle; Right and Bottom lie just outside it.
struct TRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool operator==(const TRect &) const = default;
};

using POINT = TPoint;
using SIZE = TSize;
using RECT = TRect;

/// A rectangle from its edges.
constexpr TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return {left, top, right, bottom};
}

/// A rectangle from its corner and size.
constexpr TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {left, top, left + width, top + height};
}

/// Whether the point lies inside the rectangle (right and bottom edges excluded).
constexpr bool PtInRect(const TRect &rect, TPoint point) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top &&
           point.Y < rect.Bottom;
}

} // namespace platform
