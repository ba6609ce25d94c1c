#pragma once

// Pseudo-random vectors from one combined integer generator, rebuilt from the caller's seed on
// every call, and the Jaehne chirp test signal.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// Uniform doubles in [low, high); *seed becomes the generator's last lag value.
PrimitiveStatus ippsRandUniform_Direct_64f(double *dst, std::int32_t len, double low, double high,
                                           std::uint32_t *seed);
/// Uniform Int16 values in [low, high), truncated toward zero; *seed as above.
PrimitiveStatus ippsRandUniform_Direct_16s(std::int16_t *dst, std::int32_t len, std::int16_t low,
                                           std::int16_t high, std::uint32_t *seed);
/// Normal Int16 values by the polar method, truncated and saturated; *seed as above.
PrimitiveStatus ippsRandGauss_Direct_16s(std::int16_t *dst, std::int32_t len, std::int16_t mean,
                                         std::int16_t stdDev, std::uint32_t *seed);
/// dst[n] = magnitude * sin(n^2 (pi/2) / len).
PrimitiveStatus ippsVectorJaehne_64f(double *dst, std::int32_t len, double magnitude);

} // extern "C"
