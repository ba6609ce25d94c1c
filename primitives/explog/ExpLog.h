#pragma once

// Exponential and logarithm of vectors.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// dst[i] = e^src[i]; results within one unit in the last place.
PrimitiveStatus ippsExp_64f(const double *src, double *dst, std::int32_t len);
/// sd[i] = e^sd[i] in place.
PrimitiveStatus ippsExp_64f_I(double *srcDst, std::int32_t len);
/// dst[i] = ln src[i]; warns 7 or 8 after the first zero or negative element.
PrimitiveStatus ippsLn_64f(const double *src, double *dst, std::int32_t len);
/// sd[i] = ln sd[i] in place.
PrimitiveStatus ippsLn_64f_I(double *srcDst, std::int32_t len);

} // extern "C"
