// Stored bounds, sizes, margins and offsets as layout arithmetic takes them.
#pragma once

#include "platform/ui/FarLimit.h"
#include "platform/ui/Geometry.h"

#include <cstdint>

namespace platform {

/// A stored value, or a sum of them taken in 64 bits, clamped to +-kFarPixels, so that the
/// layout arithmetic done with it cannot overflow whatever a stored form holds.
constexpr int32_t LayoutValue(int64_t value) {
    return WithinFar(value);
}

/// A rectangle from edges computed in 64 bits, each clamped as LayoutValue does.
constexpr TRect LayoutRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {LayoutValue(left), LayoutValue(top), LayoutValue(right), LayoutValue(bottom)};
}

} // namespace platform
