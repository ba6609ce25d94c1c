#pragma once

// Slot rows of the random and test-signal family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t, double)> ippsVectorJaehne_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t, double, double, std::uint32_t *)>
    ippsRandUniform_Direct_64f{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t *, std::int32_t, std::int16_t, std::int16_t,
                                          std::uint32_t *)>
    ippsRandUniform_Direct_16s{};
inline constexpr NotBuilt<PrimitiveStatus(std::int16_t *, std::int32_t, std::int16_t, std::int16_t,
                                          std::uint32_t *)>
    ippsRandGauss_Direct_16s{};
} // namespace pending

#define SV_RANDOM_ROWS(X)                                                                          \
    X(vector, Signal, ippsVectorJaehne_64f, pending::ippsVectorJaehne_64f)                         \
    X(vector, Signal, ippsRandUniform_Direct_64f, pending::ippsRandUniform_Direct_64f)             \
    X(waveAndFilter, Signal, ippsRandUniform_Direct_16s, pending::ippsRandUniform_Direct_16s)      \
    X(waveAndFilter, Signal, ippsRandGauss_Direct_16s, pending::ippsRandGauss_Direct_16s)
