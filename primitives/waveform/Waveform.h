#pragma once

// Generation of 16-bit waveforms and the saturating helpers the generator combines them with.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// Writes n samples of magnitude * cos(phase + 2 pi f k) and advances the caller's phase;
/// hint is accepted and ignored.
PrimitiveStatus ippsTone_Direct_16s(std::int16_t *dst, std::int32_t n, std::int16_t magnitude,
                                    float relativeFrequency, float *phase, std::int32_t hint);

/// Writes n samples of a triangle wave of the magnitude that falls over a phase span of
/// pi + asymmetry and rises over pi - asymmetry, and advances the caller's phase.
PrimitiveStatus ippsTriangle_Direct_16s(std::int16_t *dst, std::int32_t n, std::int16_t magnitude,
                                        float relativeFrequency, float asymmetry, float *phase);

/// dst[i] = offset + i * slope, rounded half away from zero and saturated.
PrimitiveStatus ippsVectorRamp_16s(std::int16_t *dst, std::int32_t n, float offset, float slope);

/// srcDst[i] = src[i] + srcDst[i], saturated.
PrimitiveStatus ippsAdd_16s_I(const std::int16_t *src, std::int16_t *srcDst, std::int32_t n);

/// In place: values below lowLevel become lowValue, values above highLevel become highValue.
PrimitiveStatus ippsThreshold_LTValGTVal_16s_I(std::int16_t *srcDst, std::int32_t n,
                                               std::int16_t lowLevel, std::int16_t lowValue,
                                               std::int16_t highLevel, std::int16_t highValue);
}
