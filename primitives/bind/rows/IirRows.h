#pragma once

// Slot rows of the IIR filter family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

struct IIRState;

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(IIRState *)> ippsIIRFree_32f{};
inline constexpr NotBuilt<PrimitiveStatus(IIRState **, const float *, std::int32_t, const float *)>
    ippsIIRInitAlloc_32f{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, float *, std::int32_t, IIRState *)>
    ippsIIR_32f{};
inline constexpr NotBuilt<PrimitiveStatus(float *, std::int32_t, IIRState *)> ippsIIR_32f_I{};
inline constexpr NotBuilt<PrimitiveStatus(IIRState **, const float *, std::int32_t, const float *,
                                          std::uint8_t *)>
    ippsIIRInit_BiQuad_32f{};
inline constexpr NotBuilt<PrimitiveStatus(std::int32_t, std::int32_t *)>
    ippsIIRGetStateSize_BiQuad_32f{};
} // namespace pending

#define SV_IIR_ROWS(X)                                                                             \
    X(waveAndFilter, Signal, ippsIIRFree_32f, pending::ippsIIRFree_32f)                            \
    X(waveAndFilter, Signal, ippsIIRInitAlloc_32f, pending::ippsIIRInitAlloc_32f)                  \
    X(waveAndFilter, Signal, ippsIIR_32f, pending::ippsIIR_32f)                                    \
    X(waveAndFilter, Signal, ippsIIR_32f_I, pending::ippsIIR_32f_I)                                \
    X(waveAndFilter, Signal, ippsIIRInit_BiQuad_32f, pending::ippsIIRInit_BiQuad_32f)              \
    X(waveAndFilter, Signal, ippsIIRGetStateSize_BiQuad_32f,                                       \
      pending::ippsIIRGetStateSize_BiQuad_32f)
