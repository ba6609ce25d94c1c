// Stored bounds, sizes, margins and offsets as layout arithmetic takes them.
#pragma once

#include "platform/ui/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace platform {

/// Most pixels a stored length, margin or position counts for in layout arithmetic: far beyond
/// any screen, and small enough that sums and differences of a few of them fit in 32 bits.
constexpr int64_t kMostLayoutPixels = int64_t(1) << 24;

/// A stored value, or a sum of them taken in 64 bits, clamped to +-kMostLayoutPixels, so that
/// the layout arithmetic done with it cannot overflow whatever a stored form holds.
constexpr int32_t LayoutValue(int64_t value) {
    return int32_t(std::clamp(value, -kMostLayoutPixels, kMostLayoutPixels));
}

/// A rectangle from edges computed in 64 bits, each clamped as LayoutValue does.
constexpr TRect LayoutRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {LayoutValue(left), LayoutValue(top), LayoutValue(right), LayoutValue(bottom)};
}

} // namespace platform
