#pragma once

// Slot rows of the waveform family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(const std::int16_t *, std::int16_t *, std::int32_t)>
    ippsAdd_16s_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t *, std::int32_t, std::int16_t, std::int16_t,
                                          std::int16_t, std::int16_t)>
    ippsThreshold_LTValGTVal_16s_I{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t *, std::int32_t, std::int16_t, float,
                                          float *, std::int32_t)>
    ippsTone_Direct_16s{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t *, std::int32_t, std::int16_t, float, float,
                                          float *)>
    ippsTriangle_Direct_16s{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t *, std::int32_t, float, float)>
    ippsVectorRamp_16s{};
} // namespace pending

#define SV_WAVEFORM_ROWS(X)                                                                        \
    X(waveAndFilter, Signal, ippsAdd_16s_I, pending::ippsAdd_16s_I)                                \
    X(waveAndFilter, Signal, ippsThreshold_LTValGTVal_16s_I,                                       \
      pending::ippsThreshold_LTValGTVal_16s_I)                                                     \
    X(waveAndFilter, Signal, ippsTone_Direct_16s, pending::ippsTone_Direct_16s)                    \
    X(waveAndFilter, Signal, ippsTriangle_Direct_16s, pending::ippsTriangle_Direct_16s)            \
    X(ramp, Signal, ippsVectorRamp_16s, pending::ippsVectorRamp_16s)
