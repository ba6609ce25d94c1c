#pragma once

// Sums in extended precision, four interleaved.

#include <cstdint>

namespace primitives {

/// The sum over i = 0..n-1 of term(i) (a long double) in extended precision: four interleaved
/// partial sums per turn, the tail added to the first, the four combined pairwise at the end.
/// Independent chains keep the slow extended adds in flight together.
template <typename Term> long double InterleavedSum(std::int32_t n, Term term) {
    long double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += term(i);
        s1 += term(i + 1);
        s2 += term(i + 2);
        s3 += term(i + 3);
    }
    for (; i < n; ++i) {
        s0 += term(i);
    }
    return (s0 + s1) + (s2 + s3);
}

} // namespace primitives
