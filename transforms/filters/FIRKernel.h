#pragma once

// The direct FIR dot products, shared by the block filter and the single-sample filter so that
// both add the same terms in the same order.

#include <cstdint>

namespace filters {

/// y[k] = sum over j = 0 .. len-1 of taps[j] * window[k + j], for k < count, each sum formed in
/// increasing j from 0.0; four outputs side by side.
void FIRDirect(const double *taps, std::int64_t len, const double *window, double *y,
               std::int64_t count);

/// One output: sum over j of taps[j] * window[j] in increasing j.
inline double FIRDot(const double *taps, std::int64_t len, const double *window) {
    double y = 0.0;
    for (std::int64_t j = 0; j < len; ++j)
        y += taps[j] * window[j];
    return y;
}

} // namespace filters
