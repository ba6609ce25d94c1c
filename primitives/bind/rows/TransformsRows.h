#pragma once

// Slot rows of the transforms and filters: X(binder, lookup, name, own routine).
// Own routines: placeholders until the family lands (swap each row to the routine and
// delete its placeholder).

#include "primitives/bind/SlotTypes.h"
#include "primitives/core/Complex.h"

#include <cstdint>

struct FFTSpec;
struct FIRState;

namespace pending {
inline constexpr NotBuilt<PrimitiveStatus(FFTSpec *)> ippsFFTFree_C_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(FFTSpec *)> ippsFFTFree_R_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, const FFTSpec *,
                                          std::uint8_t *)>
    ippsFFTFwd_RToCCS_64f{};
inline constexpr NotBuilt<PrimitiveStatus(FFTSpec **, std::int32_t, std::int32_t, std::int32_t)>
    ippsFFTInitAlloc_C_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(FFTSpec **, std::int32_t, std::int32_t, std::int32_t)>
    ippsFFTInitAlloc_R_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, const FFTSpec *,
                                          std::uint8_t *)>
    ippsFFTInv_CCSToR_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, const FFTSpec *,
                                          std::uint8_t *)>
    ippsFFTInv_CToC_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, TOWRealComplex *, const FFTSpec *,
                                          std::uint8_t *)>
    ippsFFTFwd_CToC_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t)> ippsWinBartlett_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t, double)>
    ippsWinBlackman_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t)> ippsWinHamming_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t)> ippsWinHann_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(TOWRealComplex *, std::int32_t, float)>
    ippsWinKaiser_64fc_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, const double *,
                                          std::int32_t, double *)>
    ippsConv_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *, std::int32_t)>
    ippsAutoCorr_NormA_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *, std::int32_t)>
    ippsAutoCorr_NormB_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, const double *,
                                          std::int32_t, double *, std::int32_t, std::int32_t)>
    ippsCrossCorr_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, std::int32_t, TOWRealComplex *,
                                          std::int32_t)>
    ippsAutoCorr_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, std::int32_t, TOWRealComplex *,
                                          std::int32_t)>
    ippsAutoCorr_NormA_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, std::int32_t, TOWRealComplex *,
                                          std::int32_t)>
    ippsAutoCorr_NormB_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(const TOWRealComplex *, std::int32_t,
                                          const TOWRealComplex *, std::int32_t, TOWRealComplex *,
                                          std::int32_t, std::int32_t)>
    ippsCrossCorr_64fc{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t)> ippsWinBartlett_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t)>
    ippsWinBartlett_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t, double)> ippsWinBlackman_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t, double)>
    ippsWinBlackman_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t)> ippsWinHamming_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t)>
    ippsWinHamming_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t)> ippsWinHann_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t)>
    ippsWinHann_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double *, std::int32_t, float)> ippsWinKaiser_64f_I{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t, float)>
    ippsWinKaiser_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, std::int32_t, double *, std::int32_t)>
    ippsAutoCorr_64f{};
inline constexpr NotBuilt<PrimitiveStatus(const double *, double *, std::int32_t, FIRState *)>
    ippsFIR_64f{};
inline constexpr NotBuilt<PrimitiveStatus(FIRState *)> ippsFIRFree_64f{};
inline constexpr NotBuilt<PrimitiveStatus(FIRState **, const double *, std::int32_t,
                                          const double *)>
    ippsFIRInitAlloc_64f{};
inline constexpr NotBuilt<PrimitiveStatus(double, double *, FIRState *)> ippsFIROne_64f{};
} // namespace pending

#define SV_TRANSFORMS_ROWS(X)                                                                      \
    X(vector, Signal, ippsFFTFree_C_64fc, pending::ippsFFTFree_C_64fc)                             \
    X(vector, Signal, ippsFFTFree_R_64f, pending::ippsFFTFree_R_64f)                               \
    X(vector, Signal, ippsFFTFwd_RToCCS_64f, pending::ippsFFTFwd_RToCCS_64f)                       \
    X(vector, Signal, ippsFFTInitAlloc_C_64fc, pending::ippsFFTInitAlloc_C_64fc)                   \
    X(vector, Signal, ippsFFTInitAlloc_R_64f, pending::ippsFFTInitAlloc_R_64f)                     \
    X(vector, Signal, ippsFFTInv_CCSToR_64f, pending::ippsFFTInv_CCSToR_64f)                       \
    X(vector, Signal, ippsFFTInv_CToC_64fc, pending::ippsFFTInv_CToC_64fc)                         \
    X(vector, Signal, ippsFFTFwd_CToC_64fc, pending::ippsFFTFwd_CToC_64fc)                         \
    X(vector, Signal, ippsWinBartlett_64fc_I, pending::ippsWinBartlett_64fc_I)                     \
    X(vector, Signal, ippsWinBlackman_64fc_I, pending::ippsWinBlackman_64fc_I)                     \
    X(vector, Signal, ippsWinHamming_64fc_I, pending::ippsWinHamming_64fc_I)                       \
    X(vector, Signal, ippsWinHann_64fc_I, pending::ippsWinHann_64fc_I)                             \
    X(vector, Signal, ippsWinKaiser_64fc_I, pending::ippsWinKaiser_64fc_I)                         \
    X(vector, Signal, ippsConv_64f, pending::ippsConv_64f)                                         \
    X(vector, Signal, ippsAutoCorr_NormA_64f, pending::ippsAutoCorr_NormA_64f)                     \
    X(vector, Signal, ippsAutoCorr_NormB_64f, pending::ippsAutoCorr_NormB_64f)                     \
    X(vector, Signal, ippsCrossCorr_64f, pending::ippsCrossCorr_64f)                               \
    X(vector, Signal, ippsAutoCorr_64fc, pending::ippsAutoCorr_64fc)                               \
    X(vector, Signal, ippsAutoCorr_NormA_64fc, pending::ippsAutoCorr_NormA_64fc)                   \
    X(vector, Signal, ippsAutoCorr_NormB_64fc, pending::ippsAutoCorr_NormB_64fc)                   \
    X(vector, Signal, ippsCrossCorr_64fc, pending::ippsCrossCorr_64fc)                             \
    X(vector, Signal, ippsWinBartlett_64f_I, pending::ippsWinBartlett_64f_I)                       \
    X(vector, Signal, ippsWinBartlett_64f, pending::ippsWinBartlett_64f)                           \
    X(vector, Signal, ippsWinBlackman_64f_I, pending::ippsWinBlackman_64f_I)                       \
    X(vector, Signal, ippsWinBlackman_64f, pending::ippsWinBlackman_64f)                           \
    X(vector, Signal, ippsWinHamming_64f_I, pending::ippsWinHamming_64f_I)                         \
    X(vector, Signal, ippsWinHamming_64f, pending::ippsWinHamming_64f)                             \
    X(vector, Signal, ippsWinHann_64f_I, pending::ippsWinHann_64f_I)                               \
    X(vector, Signal, ippsWinHann_64f, pending::ippsWinHann_64f)                                   \
    X(vector, Signal, ippsWinKaiser_64f_I, pending::ippsWinKaiser_64f_I)                           \
    X(vector, Signal, ippsWinKaiser_64f, pending::ippsWinKaiser_64f)                               \
    X(vector, Signal, ippsAutoCorr_64f, pending::ippsAutoCorr_64f)                                 \
    X(vector, Signal, ippsFIR_64f, pending::ippsFIR_64f)                                           \
    X(vector, Signal, ippsFIRFree_64f, pending::ippsFIRFree_64f)                                   \
    X(vector, Signal, ippsFIRInitAlloc_64f, pending::ippsFIRInitAlloc_64f)                         \
    X(waveAndFilter, Signal, ippsFIRFree_64f, pending::ippsFIRFree_64f)                            \
    X(waveAndFilter, Signal, ippsFIRInitAlloc_64f, pending::ippsFIRInitAlloc_64f)                  \
    X(waveAndFilter, Signal, ippsFIROne_64f, pending::ippsFIROne_64f)                              \
    X(waveAndFilter, Signal, ippsFFTFwd_RToCCS_64f, pending::ippsFFTFwd_RToCCS_64f)                \
    X(waveAndFilter, Signal, ippsFFTInitAlloc_R_64f, pending::ippsFFTInitAlloc_R_64f)              \
    X(waveAndFilter, Signal, ippsFFTFree_R_64f, pending::ippsFFTFree_R_64f)
