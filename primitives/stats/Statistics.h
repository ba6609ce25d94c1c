#pragma once

// Reductions of vectors to one value. Sums and products accumulate in extended precision and
// are rounded once when stored.

#include "primitives/core/Complex.h"
#include "primitives/core/Status.h"

#include <cstdint>

extern "C" {

/// *sum = sum of src.
PrimitiveStatus ippsSum_64f(const double *src, std::int32_t len, double *sum);
/// *sum = sum of src, stored as float.
PrimitiveStatus ippsSum_32f(const float *src, std::int32_t len, float *sum);
/// *mean = sum of src / len.
PrimitiveStatus ippsMean_64f(const double *src, std::int32_t len, double *mean);
/// *mean = sum of src / len, stored as float.
PrimitiveStatus ippsMean_32f(const float *src, std::int32_t len, float *mean);
/// *stdDev = sample standard deviation; needs len >= 2.
PrimitiveStatus ippsStdDev_64f(const double *src, std::int32_t len, double *stdDev);
/// *min = smallest element.
PrimitiveStatus ippsMin_64f(const double *src, std::int32_t len, double *min);
/// *max = largest element.
PrimitiveStatus ippsMax_64f(const double *src, std::int32_t len, double *max);
/// Smallest element and the index of its first occurrence; index may be null.
PrimitiveStatus ippsMinIndx_64f(const double *src, std::int32_t len, double *min,
                                std::int32_t *index);
/// Largest element and the index of its first occurrence; index may be null.
PrimitiveStatus ippsMaxIndx_64f(const double *src, std::int32_t len, double *max,
                                std::int32_t *index);
/// *norm = sum of |a - b|.
PrimitiveStatus ippsNormDiff_L1_64f(const double *src1, const double *src2, std::int32_t len,
                                    double *norm);
/// *norm = sqrt of the sum of (a - b)^2.
PrimitiveStatus ippsNormDiff_L2_64f(const double *src1, const double *src2, std::int32_t len,
                                    double *norm);
/// *norm = largest |a - b|, starting from 0.
PrimitiveStatus ippsNormDiff_Inf_64f(const double *src1, const double *src2, std::int32_t len,
                                     double *norm);
/// *norm = sqrt of the sum of re^2 + im^2.
PrimitiveStatus ippsNorm_L2_64fc64f(const TOWRealComplex *src, std::int32_t len, double *norm);
/// *dp = sum of a * b.
PrimitiveStatus ippsDotProd_64f(const double *src1, const double *src2, std::int32_t len,
                                double *dp);
/// *dp = sum of a * b over complex vectors, without conjugation.
PrimitiveStatus ippsDotProd_64fc(const TOWRealComplex *src1, const TOWRealComplex *src2,
                                 std::int32_t len, TOWRealComplex *dp);
/// *dp = (sum of a * b) * 2^-scale, rounded to nearest even and saturated; scale limited to
/// -31..93.
PrimitiveStatus ippsDotProd_32s_Sfs(const std::int32_t *src1, const std::int32_t *src2,
                                    std::int32_t len, std::int32_t *dp, std::int32_t scale);

} // extern "C"
