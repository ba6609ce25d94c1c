#pragma once

// What the real and complex correlations share: the bookkeeping of empty lags, the choice of
// the FFT path and the normalisations, over an element traits type E (double or complex).

#include "primitives/core/Aligned.h"
#include "primitives/core/Status.h"
#include "primitives/real/Real.h"

#include <algorithm>
#include <cstdint>

namespace filters {

/// Cross-correlation lags that have at least one term, after the empty ones were zeroed.
struct LagRange {
    std::int64_t first;  // lowest lag left
    std::int64_t offset; // outputs before it (already zero)
    std::int64_t count;  // lags left; 0: nothing more to do
};

/// Zeroes the lags without overlap at both ends of dst (zero(ptr, count) clears elements).
template <typename Zero>
LagRange TrimEmptyLags(std::int64_t n1, std::int64_t n2, std::int64_t dstLen, std::int64_t low,
                       Zero zero) {
    LagRange r{low, 0, dstLen};
    const std::int64_t leading = -low - n1 + 1;
    if (leading > 0) {
        zero(0, std::min(leading, dstLen));
        if (leading >= dstLen)
            return {low, dstLen, 0};
        r = {1 - n1, leading, dstLen - leading};
    }
    const std::int64_t reach = std::max<std::int64_t>(0, n2 - r.first); // lags below n2
    if (reach < r.count) {
        zero(r.offset + reach, r.count - reach);
        r.count = reach;
    }
    return r;
}

/// The cross-correlation takes the FFT when trunc(lags * shorter / longer) reaches 512.
inline bool CrossCorrUsesFFT(std::int64_t lags, std::int64_t n1, std::int64_t n2) {
    const double cost = double(lags) * double(std::min(n1, n2)) / double(std::max(n1, n2));
    return cost >= 512.0;
}

/// NormA: the first n lags (count doubles) times 1/n, when the plain result is not an error.
inline PrimitiveStatus NormalizeA(PrimitiveStatus status, double *dst, std::int64_t n,
                                  std::int64_t doubles) {
    if (status >= 0)
        ippsMulC_64f_I(1.0 / double(n), dst, std::int32_t(doubles));
    return status;
}

/// NormB: lag k divided by n - k (perLag doubles per lag), when the plain result succeeded.
inline PrimitiveStatus NormalizeB(PrimitiveStatus status, double *dst, std::int64_t n,
                                  std::int64_t lags, int perLag) {
    if (status < 0)
        return status;
    double *divisors = primitives::PrimAlignedAlloc_64f(std::int32_t(lags * perLag));
    if (divisors == nullptr)
        return kPrimNoMemory;
    for (std::int64_t k = 0; k < lags; ++k)
        for (int p = 0; p < perLag; ++p)
            divisors[k * perLag + p] = double(n - k);
    ippsDiv_64f_I(divisors, dst, std::int32_t(lags * perLag));
    primitives::PrimAlignedFree(divisors);
    return status;
}

} // namespace filters
