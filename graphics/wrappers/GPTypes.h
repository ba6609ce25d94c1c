// Value types of the drawing wrappers: float and integer rectangles and points, ARGB colours,
// matrix elements and the image formats the wrappers tell apart.
#pragma once

#include "platform/gdiplus/Types.h"

#include <array>
#include <cstdint>

namespace graphics {

/// A 32-bit ARGB colour, 0xAARRGGBB.
using platform::ARGB;

/// A rectangle in 32-bit floats: the geometry of all painting.
struct TGPRectF {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const TGPRectF &) const = default;
};

/// A rectangle in 32-bit integers.
struct TGPRect {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const TGPRect &) const = default;
};

/// A point in 32-bit floats.
struct TGPPointF {
    float X = 0, Y = 0;
    bool operator==(const TGPPointF &) const = default;
};

/// A point in 32-bit integers.
struct TGPPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const TGPPoint &) const = default;
};

/// The six elements of an affine matrix: m11, m12, m21, m22, dx, dy.
using TMatrixArray = std::array<float, 6>;

/// The image formats an image reports.
enum TGPImageFormat {
    ifUndefined,
    ifMemoryBMP,
    ifBMP,
    ifEMF,
    ifWMF,
    ifJPEG,
    ifPNG,
    ifGIF,
    ifTIFF,
    ifEXIF,
    ifIcon
};

/// The native form of a float rectangle.
inline platform::GpRectF ToGp(const TGPRectF &r) {
    return {r.X, r.Y, r.Width, r.Height};
}
/// The native form of an integer rectangle.
inline platform::GpRect ToGp(const TGPRect &r) {
    return {r.X, r.Y, r.Width, r.Height};
}

} // namespace graphics
