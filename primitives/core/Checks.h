#pragma once

// The argument checks every vector and image routine starts with.

#include "primitives/core/Status.h"

#include <cstdint>

namespace primitives {

/// The argument checks every vector routine starts with: -8 when a pointer is null, then -6
/// when the count is zero or negative, else 0.
template <typename... Pointers>
constexpr PrimitiveStatus CheckVectorArgs(std::int32_t count, const Pointers *...pointers) {
    if ((false || ... || (pointers == nullptr)))
        return kPrimNullPtr;
    return count <= 0 ? kPrimSizeErr : kPrimOk;
}

/// The same checks for an image region: -8 for a null pointer, then -6 when the width or the
/// height is zero or negative.
template <typename... Pointers>
constexpr PrimitiveStatus CheckImageArgs(std::int32_t width, std::int32_t height,
                                         const Pointers *...pointers) {
    if ((false || ... || (pointers == nullptr)))
        return kPrimNullPtr;
    return width <= 0 || height <= 0 ? kPrimSizeErr : kPrimOk;
}

/// -14 when a row step is zero or negative, else 0.
template <typename... Steps> constexpr PrimitiveStatus CheckSteps(Steps... steps) {
    return ((steps <= 0) || ...) ? kPrimStepErr : kPrimOk;
}

} // namespace primitives
