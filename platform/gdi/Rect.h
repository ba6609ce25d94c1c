// Sizes, and the record names the drawing calls give points and rectangles.
#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>

namespace platform {

/// A width and height in pixels.
struct TSize {
    int32_t cx = 0, cy = 0;
    bool operator==(const TSize &) const = default;
};

using POINT = TPoint;
using SIZE = TSize;
using RECT = TRect;

} // namespace platform
