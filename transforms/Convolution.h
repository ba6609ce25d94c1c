#pragma once

// Full linear convolution of two double vectors.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// dst[k] = sum over i of a[k-i] * b[i], k = 0 .. la + lb - 2; dst must not overlap a source.
PrimitiveStatus ippsConv_64f(const double *a, std::int32_t la, const double *b, std::int32_t lb,
                             double *dst);
}
