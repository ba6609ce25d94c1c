#pragma once

// Auto- and cross-correlation of real and complex double vectors.

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// dst[k] = sum of src[i] * src[i + k] for k < min(n, dstLen); the rest of dst set to 0.
PrimitiveStatus ippsAutoCorr_64f(const double *src, std::int32_t n, double *dst,
                                 std::int32_t dstLen);
/// ippsAutoCorr_64f scaled by 1/n.
PrimitiveStatus ippsAutoCorr_NormA_64f(const double *src, std::int32_t n, double *dst,
                                       std::int32_t dstLen);
/// ippsAutoCorr_64f with lag k divided by n - k.
PrimitiveStatus ippsAutoCorr_NormB_64f(const double *src, std::int32_t n, double *dst,
                                       std::int32_t dstLen);
/// dst[k] = sum of src1[i] * src2[i + k + lowLag]; terms outside either vector count as 0.
PrimitiveStatus ippsCrossCorr_64f(const double *src1, std::int32_t n1, const double *src2,
                                  std::int32_t n2, double *dst, std::int32_t dstLen,
                                  std::int32_t lowLag);

/// dst[k] = sum of conj(src[i]) * src[i + k] for k < min(n, dstLen); the rest of dst set to 0.
PrimitiveStatus ippsAutoCorr_64fc(const TOWRealComplex *src, std::int32_t n, TOWRealComplex *dst,
                                  std::int32_t dstLen);
/// ippsAutoCorr_64fc scaled by 1/n.
PrimitiveStatus ippsAutoCorr_NormA_64fc(const TOWRealComplex *src, std::int32_t n,
                                        TOWRealComplex *dst, std::int32_t dstLen);
/// ippsAutoCorr_64fc with lag k divided by n - k.
PrimitiveStatus ippsAutoCorr_NormB_64fc(const TOWRealComplex *src, std::int32_t n,
                                        TOWRealComplex *dst, std::int32_t dstLen);
/// dst[k] = sum of conj(src1[i]) * src2[i + k + lowLag]; terms outside either vector count as 0.
PrimitiveStatus ippsCrossCorr_64fc(const TOWRealComplex *src1, std::int32_t n1,
                                   const TOWRealComplex *src2, std::int32_t n2, TOWRealComplex *dst,
                                   std::int32_t dstLen, std::int32_t lowLag);
}
