#include "primitives/stats/InterleavedSums.h"
#include "primitives/stats/Statistics.h"

#include "primitives/core/Checks.h"

#include <cmath>

using namespace primitives;

PrimitiveStatus ippsNormDiff_L1_64f(const double *src1, const double *src2, std::int32_t len,
                                    double *norm) {
    const PrimitiveStatus status = CheckVectorArgs(len, src1, src2, norm);
    if (status == kPrimOk) {
        *norm = static_cast<double>(InterleavedSum(len, [=](std::int32_t i) {
            return std::fabs(static_cast<long double>(src1[i]) - src2[i]);
        }));
    }
    return status;
}

PrimitiveStatus ippsNormDiff_L2_64f(const double *src1, const double *src2, std::int32_t len,
                                    double *norm) {
    const PrimitiveStatus status = CheckVectorArgs(len, src1, src2, norm);
    if (status == kPrimOk) {
        *norm = static_cast<double>(std::sqrt(InterleavedSum(len, [=](std::int32_t i) {
            const long double d = static_cast<long double>(src1[i]) - src2[i];
            return d * d;
        })));
    }
    return status;
}

PrimitiveStatus ippsNormDiff_Inf_64f(const double *src1, const double *src2, std::int32_t len,
                                     double *norm) {
    const PrimitiveStatus status = CheckVectorArgs(len, src1, src2, norm);
    if (status == kPrimOk) {
        double largest = 0.0;
        for (std::int32_t i = 0; i < len; ++i) {
            const double d = std::fabs(src1[i] - src2[i]);
            if (d > largest) {
                largest = d;
            }
        }
        *norm = largest;
    }
    return status;
}

PrimitiveStatus ippsNorm_L2_64fc64f(const TOWRealComplex *src, std::int32_t len, double *norm) {
    const PrimitiveStatus status = CheckVectorArgs(len, src, norm);
    if (status == kPrimOk) {
        *norm = static_cast<double>(std::sqrt(InterleavedSum(len, [src](std::int32_t i) {
            const long double re = src[i].Real;
            const long double im = src[i].Imaginary;
            return re * re + im * im;
        })));
    }
    return status;
}
