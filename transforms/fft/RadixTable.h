#pragma once

// Layout of the radix twiddle table: a header, then per stage the twiddles w^j, w^2j, w^3j
// stored pre-split for the vector lanes.

#include "transforms/fft/Lanes.h"
#include "transforms/fft/Plan.h"

#include <algorithm>
#include <cstddef>

namespace fft {

/// Offset (in T values) of the stage twiddles for block length L within the radix table; the
/// header holds the eighth-wave cosine and keeps the stages 32-byte aligned.
inline std::size_t RadixStageOffset(std::size_t L) {
    return 8 + 12 * (L - 4);
}

/// Size (in T values) of a radix table serving orders up to m.
inline std::size_t RadixTableSize(int m) {
    return m < 4 ? 8 : RadixStageOffset(std::size_t{1} << (m - 1));
}

/// Offset within a stage of power p (1..3) of twiddle j. The twiddles of one vector's lanes are
/// stored pre-split, ready for MultiplySplit: a vector of real parts, then one of (-wi, wi).
template <typename T> constexpr std::size_t SplitTwiddleOffset(std::size_t j, std::size_t p) {
    constexpr std::size_t kC = Lanes<T>::kComplex;
    return 2 * kC * (6 * (j / kC) + 2 * (p - 1)) + 2 * (j % kC);
}

/// Offset (in T values) of the planar table in a spec's twiddle block: right after the radix
/// table of complex order m, 32-byte aligned.
template <typename T> std::size_t PlanarTableOffset(int m) {
    constexpr std::size_t kAlign = 32 / sizeof(T);
    return (RadixTableSize(std::min(m, Plan<T>::kRadixMax)) + kAlign - 1) / kAlign * kAlign;
}

} // namespace fft
