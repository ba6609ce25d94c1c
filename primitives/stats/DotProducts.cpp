#include "primitives/stats/InterleavedSums.h"
#include "primitives/stats/Statistics.h"

#include "primitives/core/Checks.h"

#include <algorithm>
#include <limits>

using namespace primitives;

namespace {

// Exact integer sums: 2^31 products below 2^62 each stay far inside 127 bits.
__extension__ typedef __int128 Int128;

constexpr std::int32_t kMinScale = -31;
constexpr std::int32_t kMaxScale = 93;

// v * 2^-scale rounded to nearest with ties to even, saturated to Int32.
std::int32_t ScaleToInt32(Int128 v, std::int32_t scale) {
    constexpr Int128 kMax = std::numeric_limits<std::int32_t>::max();
    constexpr Int128 kMin = std::numeric_limits<std::int32_t>::min();
    if (scale <= 0) {
        // Left shifts by up to 31 only happen below 2^96 in magnitude, so nothing overflows.
        const Int128 limit = kMax >> -scale;
        if (v > limit) {
            return static_cast<std::int32_t>(kMax);
        }
        if (v < -limit - 1) {
            return static_cast<std::int32_t>(kMin);
        }
        return static_cast<std::int32_t>(v * (Int128{1} << -scale));
    }
    const Int128 quotient = v >> scale; // floor
    const Int128 remainder = v - (quotient << scale);
    const Int128 half = Int128{1} << (scale - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return static_cast<std::int32_t>(std::clamp(quotient + (up ? 1 : 0), kMin, kMax));
}

} // namespace

PrimitiveStatus ippsDotProd_64f(const double *src1, const double *src2, std::int32_t len,
                                double *dp) {
    const PrimitiveStatus status = CheckVectorArgs(len, src1, src2, dp);
    if (status == kPrimOk) {
        *dp = static_cast<double>(InterleavedSum(
            len, [=](std::int32_t i) { return static_cast<long double>(src1[i]) * src2[i]; }));
    }
    return status;
}

PrimitiveStatus ippsDotProd_64fc(const TOWRealComplex *src1, const TOWRealComplex *src2,
                                 std::int32_t len, TOWRealComplex *dp) {
    const PrimitiveStatus status = CheckVectorArgs(len, src1, src2, dp);
    if (status == kPrimOk) {
        const long double re = InterleavedSum(len, [=](std::int32_t i) {
            return static_cast<long double>(src1[i].Real) * src2[i].Real -
                   static_cast<long double>(src1[i].Imaginary) * src2[i].Imaginary;
        });
        const long double im = InterleavedSum(len, [=](std::int32_t i) {
            return static_cast<long double>(src1[i].Real) * src2[i].Imaginary +
                   static_cast<long double>(src1[i].Imaginary) * src2[i].Real;
        });
        *dp = {static_cast<double>(re), static_cast<double>(im)};
    }
    return status;
}

PrimitiveStatus ippsDotProd_32s_Sfs(const std::int32_t *src1, const std::int32_t *src2,
                                    std::int32_t len, std::int32_t *dp, std::int32_t scale) {
    const PrimitiveStatus status = CheckVectorArgs(len, src1, src2, dp);
    if (status == kPrimOk) {
        Int128 sum = 0;
        for (std::int32_t i = 0; i < len; ++i) {
            sum += static_cast<std::int64_t>(src1[i]) * src2[i];
        }
        *dp = ScaleToInt32(sum, std::clamp(scale, kMinScale, kMaxScale));
    }
    return status;
}
