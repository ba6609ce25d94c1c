#include "primitives/stats/InterleavedSums.h"
#include "primitives/stats/Statistics.h"

#include "primitives/core/Checks.h"

#include <cmath>

using namespace primitives;

namespace {

// Checks, then stores Convert(extended sum of src) in *result.
template <typename T, typename Convert>
PrimitiveStatus StoreSum(const T *src, std::int32_t len, T *result, Convert convert) {
    const PrimitiveStatus status = CheckVectorArgs(len, src, result);
    if (status == kPrimOk) {
        const long double sum =
            InterleavedSum(len, [src](std::int32_t i) { return static_cast<long double>(src[i]); });
        *result = static_cast<T>(convert(sum));
    }
    return status;
}

long double Unchanged(long double sum) {
    return sum;
}

} // namespace

PrimitiveStatus ippsSum_64f(const double *src, std::int32_t len, double *sum) {
    return StoreSum(src, len, sum, Unchanged);
}

PrimitiveStatus ippsSum_32f(const float *src, std::int32_t len, float *sum) {
    return StoreSum(src, len, sum, Unchanged);
}

PrimitiveStatus ippsMean_64f(const double *src, std::int32_t len, double *mean) {
    return StoreSum(src, len, mean, [len](long double sum) { return sum / len; });
}

PrimitiveStatus ippsMean_32f(const float *src, std::int32_t len, float *mean) {
    return StoreSum(src, len, mean, [len](long double sum) { return sum / len; });
}

PrimitiveStatus ippsStdDev_64f(const double *src, std::int32_t len, double *stdDev) {
    if (src == nullptr || stdDev == nullptr) {
        return kPrimNullPtr;
    }
    if (len < 2) {
        return kPrimSizeErr;
    }
    // The sum and the sum of squares, each in the same interleaved order.
    const long double sum =
        InterleavedSum(len, [src](std::int32_t i) { return static_cast<long double>(src[i]); });
    const long double squares = InterleavedSum(len, [src](std::int32_t i) {
        const long double x = src[i];
        return x * x;
    });
    const long double n = len;
    const long double numerator = n * squares - sum * sum;
    *stdDev = numerator <= 0.0L ? 0.0 : static_cast<double>(std::sqrt(numerator / (n * (n - 1))));
    return kPrimOk;
}
