#pragma once

// Slot rows of the complex vector family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t)> ippsConjCcs_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, double *, std::int32_t)>
    ippsPowerSpectr_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, double *, std::int32_t)>
    ippsPhase_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, double *, std::int32_t)>
    ippsMagnitude_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t)>
    ippsSqr_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t)> ippsSqrt_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t)>
    ippsSqrt_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t)> ippsSqr_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t,
                                          double, std::int32_t)>
    ippsThreshold_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t, double, std::int32_t)>
    ippsThreshold_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t,
                                          TOWRealComplex, double)>
    ippsNormalize_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex, TOWRealComplex *, std::int32_t)>
    ippsDivC_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex, TOWRealComplex *, std::int32_t)>
    ippsMulC_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex, TOWRealComplex *, std::int32_t)>
    ippsSubC_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex, TOWRealComplex *, std::int32_t)>
    ippsAddC_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex, TOWRealComplex *,
                                          std::int32_t)>
    ippsAddC_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, const TOWRealComplex *,
                                          TOWRealComplex *, std::int32_t)>
    ippsAdd_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t)>
    ippsAdd_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t)>
    ippsDiv_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t)>
    ippsMul_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, std::int32_t)>
    ippsSub_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex, TOWRealComplex *,
                                          std::int32_t)>
    ippsSubC_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex, TOWRealComplex *,
                                          std::int32_t)>
    ippsSubCRev_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex, TOWRealComplex *,
                                          std::int32_t)>
    ippsDivC_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex, TOWRealComplex *,
                                          std::int32_t)>
    ippsMulC_64fc{};
} // namespace pending

#define SV_COMPLEX_ROWS(X)                                                                         \
    X(vector, Signal, ippsConjCcs_64fc_I, pending::ippsConjCcs_64fc_I)                             \
    X(vector, Signal, ippsPowerSpectr_64fc, pending::ippsPowerSpectr_64fc)                         \
    X(vector, Signal, ippsPhase_64fc, pending::ippsPhase_64fc)                                     \
    X(vector, Signal, ippsMagnitude_64fc, pending::ippsMagnitude_64fc)                             \
    X(vector, Signal, ippsSqr_64fc, pending::ippsSqr_64fc)                                         \
    X(vector, Signal, ippsSqrt_64fc_I, pending::ippsSqrt_64fc_I)                                   \
    X(vector, Signal, ippsSqrt_64fc, pending::ippsSqrt_64fc)                                       \
    X(vector, Signal, ippsSqr_64fc_I, pending::ippsSqr_64fc_I)                                     \
    X(vector, Signal, ippsThreshold_64fc, pending::ippsThreshold_64fc)                             \
    X(vector, Signal, ippsThreshold_64fc_I, pending::ippsThreshold_64fc_I)                         \
    X(vector, Signal, ippsNormalize_64fc, pending::ippsNormalize_64fc)                             \
    X(vector, Signal, ippsDivC_64fc_I, pending::ippsDivC_64fc_I)                                   \
    X(vector, Signal, ippsMulC_64fc_I, pending::ippsMulC_64fc_I)                                   \
    X(vector, Signal, ippsSubC_64fc_I, pending::ippsSubC_64fc_I)                                   \
    X(vector, Signal, ippsAddC_64fc_I, pending::ippsAddC_64fc_I)                                   \
    X(vector, Signal, ippsAddC_64fc, pending::ippsAddC_64fc)                                       \
    X(vector, Signal, ippsAdd_64fc, pending::ippsAdd_64fc)                                         \
    X(vector, Signal, ippsAdd_64fc_I, pending::ippsAdd_64fc_I)                                     \
    X(vector, Signal, ippsDiv_64fc_I, pending::ippsDiv_64fc_I)                                     \
    X(vector, Signal, ippsMul_64fc_I, pending::ippsMul_64fc_I)                                     \
    X(vector, Signal, ippsSub_64fc_I, pending::ippsSub_64fc_I)                                     \
    X(vector, Signal, ippsSubC_64fc, pending::ippsSubC_64fc)                                       \
    X(vector, Signal, ippsSubCRev_64fc, pending::ippsSubCRev_64fc)                                 \
    X(vector, Signal, ippsDivC_64fc, pending::ippsDivC_64fc)                                       \
    X(vector, Signal, ippsMulC_64fc, pending::ippsMulC_64fc)                                       \
    X(waveAndFilter, Signal, ippsConjCcs_64fc_I, pending::ippsConjCcs_64fc_I)
