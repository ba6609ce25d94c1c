#pragma once

// Slot rows of the sample-down family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, float *, std::int32_t *,
                                          std::int32_t, std::int32_t *)>
    ippsSampleDown_32f{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, float *, std::int32_t *,
                                          std::int32_t, std::int32_t)>
    ippsPeriodicityLSPE_32f{};
inline constexpr NotBuilt<PrimitiveStatus(float *, std::int32_t, float *, float, float)>
    ippsCompensateOffset_32f_I{};
} // namespace pending

#define SV_SAMPLEDOWN_ROWS(X)                                                                      \
    X(waveAndFilter, Signal, ippsSampleDown_32f, pending::ippsSampleDown_32f)                      \
    X(waveAndFilter, Signal, ippsPeriodicityLSPE_32f, pending::ippsPeriodicityLSPE_32f)            \
    X(waveAndFilter, Signal, ippsCompensateOffset_32f_I, pending::ippsCompensateOffset_32f_I)
