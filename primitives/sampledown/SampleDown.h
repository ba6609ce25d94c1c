#pragma once

// Block routines on float signals that keep their continuity state with the caller.

#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// Keeps every factor-th sample from *phase on; *phase becomes where the next block continues.
PrimitiveStatus ippsSampleDown_32f(const float *src, std::int32_t srcLen, float *dst,
                                   std::int32_t *dstLen, std::int32_t factor, std::int32_t *phase);
/// The period in [minPeriod, maxPeriod] that explains most of the block's energy, and that share.
PrimitiveStatus ippsPeriodicityLSPE_32f(const float *src, std::int32_t len, float *value,
                                        std::int32_t *period, std::int32_t maxPeriod,
                                        std::int32_t minPeriod);
/// y[n] = x[n] - x[n-1] + coef y[n-1] in place; *prevSrc carries the last input between blocks.
PrimitiveStatus ippsCompensateOffset_32f_I(float *srcDst, std::int32_t len, float *prevSrc,
                                           float prevDst, float coef);

} // extern "C"
