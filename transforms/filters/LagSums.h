#pragma once

// Direct correlation sums: out[t] = sum of term(a[i], b[i + lag]) over the overlap, lag = first
// lag + t, each sum formed in increasing i from 0.0. Neighbouring lags are computed side by side
// in vector lanes; every lane adds its terms in the same order as a lone sum would, so the
// results do not depend on how the lags are grouped.

#include "primitives/core/Complex.h"

#include <cstdint>

namespace filters {

/// Real terms a[i] * b[i + lag].
void LagSums(const double *a, std::int64_t na, const double *b, std::int64_t nb,
             std::int64_t firstLag, std::int64_t count, double *out);

/// Complex terms conj(a[i]) * b[i + lag], real and imaginary parts summed separately.
void LagSums(const TOWRealComplex *a, std::int64_t na, const TOWRealComplex *b, std::int64_t nb,
             std::int64_t firstLag, std::int64_t count, TOWRealComplex *out);

} // namespace filters
