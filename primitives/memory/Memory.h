#pragma once

// Fills, copies and moves of vectors and image regions.

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// Copies n bytes (separate or overlapping ranges alike).
PrimitiveStatus ippsCopy_8u(const std::uint8_t *src, std::uint8_t *dst, std::int32_t n);
/// Copies n floats.
PrimitiveStatus ippsCopy_32f(const float *src, float *dst, std::int32_t n);
/// Copies n doubles.
PrimitiveStatus ippsCopy_64f(const double *src, double *dst, std::int32_t n);
/// Copies n bytes where the ranges may overlap.
PrimitiveStatus ippsMove_8u(const std::uint8_t *src, std::uint8_t *dst, std::int32_t n);
/// Copies n doubles where the ranges may overlap.
PrimitiveStatus ippsMove_64f(const double *src, double *dst, std::int32_t n);

/// Fills n bytes with the value.
PrimitiveStatus ippsSet_8u(std::uint8_t value, std::uint8_t *dst, std::int32_t n);
/// Fills n 16-bit integers with the value.
PrimitiveStatus ippsSet_16s(std::int16_t value, std::int16_t *dst, std::int32_t n);
/// Fills n 32-bit integers with the value.
PrimitiveStatus ippsSet_32s(std::int32_t value, std::int32_t *dst, std::int32_t n);
/// Fills n floats with the value's bytes.
PrimitiveStatus ippsSet_32f(float value, float *dst, std::int32_t n);
/// Fills n doubles with the value's bytes.
PrimitiveStatus ippsSet_64f(double value, double *dst, std::int32_t n);
/// Fills n complex doubles with the value's bytes.
PrimitiveStatus ippsSet_64fc(TOWRealComplex value, TOWRealComplex *dst, std::int32_t n);

/// Zeroes n bytes.
PrimitiveStatus ippsZero_8u(std::uint8_t *dst, std::int32_t n);
/// Zeroes n 16-bit integers.
PrimitiveStatus ippsZero_16s(std::int16_t *dst, std::int32_t n);
/// Zeroes n 32-bit integers.
PrimitiveStatus ippsZero_32s(std::int32_t *dst, std::int32_t n);
/// Zeroes n floats.
PrimitiveStatus ippsZero_32f(float *dst, std::int32_t n);
/// Zeroes n doubles.
PrimitiveStatus ippsZero_64f(double *dst, std::int32_t n);
/// Zeroes n complex doubles.
PrimitiveStatus ippsZero_64fc(TOWRealComplex *dst, std::int32_t n);

/// Copies a width x height region of 32-bit pixels row by row; steps in bytes, not range-checked.
PrimitiveStatus ippiCopy_32s_C1R(const std::int32_t *src, std::int32_t srcStep, std::int32_t *dst,
                                 std::int32_t dstStep, std::int32_t width, std::int32_t height);
}
