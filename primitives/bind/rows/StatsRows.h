#pragma once

// Slot rows of the statistics family: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(const double *, const double *, std::int32_t, double *)>
    ippsNormDiff_L1_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, const double *, std::int32_t, double *)>
    ippsNormDiff_L2_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, const double *, std::int32_t, double *)>
    ippsNormDiff_Inf_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *)> ippsMean_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, float *)> ippsMean_32f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *)> ippsStdDev_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *, std::int32_t *)>
    ippsMinIndx_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *, std::int32_t *)>
    ippsMaxIndx_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, const double *, std::int32_t, double *)>
    ippsDotProd_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const std::int32_t *, const std::int32_t *, std::int32_t,
                                          std::int32_t *, std::int32_t)>
    ippsDotProd_32s_Sfs{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, const TOWRealComplex *,
                                          std::int32_t, TOWRealComplex *)>
    ippsDotProd_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *)> ippsMax_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *)> ippsMin_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *)> ippsSum_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, std::int32_t, double *)>
    ippsNorm_L2_64fc64f{};
inline constexpr NotBuilt<PrimitiveStatus(const float *, std::int32_t, float *)> ippsSum_32f{};
} // namespace pending

#define SV_STATS_ROWS(X)                                                                           \
    X(vector, Signal, ippsNormDiff_L1_64f, pending::ippsNormDiff_L1_64f)                           \
    X(vector, Signal, ippsNormDiff_L2_64f, pending::ippsNormDiff_L2_64f)                           \
    X(vector, Signal, ippsNormDiff_Inf_64f, pending::ippsNormDiff_Inf_64f)                         \
    X(vector, Signal, ippsMean_64f, pending::ippsMean_64f)                                         \
    X(vector, Signal, ippsMean_32f, pending::ippsMean_32f)                                         \
    X(vector, Signal, ippsStdDev_64f, pending::ippsStdDev_64f)                                     \
    X(vector, Signal, ippsMinIndx_64f, pending::ippsMinIndx_64f)                                   \
    X(vector, Signal, ippsMaxIndx_64f, pending::ippsMaxIndx_64f)                                   \
    X(vector, Signal, ippsDotProd_64f, pending::ippsDotProd_64f)                                   \
    X(vector, Signal, ippsDotProd_32s_Sfs, pending::ippsDotProd_32s_Sfs)                           \
    X(vector, Signal, ippsDotProd_64fc, pending::ippsDotProd_64fc)                                 \
    X(vector, Signal, ippsMax_64f, pending::ippsMax_64f)                                           \
    X(vector, Signal, ippsMin_64f, pending::ippsMin_64f)                                           \
    X(vector, Signal, ippsSum_64f, pending::ippsSum_64f)                                           \
    X(normL2, Signal, ippsNorm_L2_64fc64f, pending::ippsNorm_L2_64fc64f)                           \
    X(waveAndFilter, Signal, ippsSum_32f, pending::ippsSum_32f)
