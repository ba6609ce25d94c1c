#pragma once

// Layout of the twiddles that split the half-size spectrum of a real transform: per pair of
// indices k, k+1 (k even) one vector of (w1, w1) values and one of (-w0, w0) values, so the
// vector loop multiplies with them as loaded (MultiplySplit).

#include <cstddef>

namespace fft {

/// Size (in T values) of a recombination table for indices 0 .. count-1.
constexpr std::size_t RecombineTableSize(std::size_t count) {
    return 8 * ((count + 1) / 2);
}

/// Stores the twiddle (w0, w1) of index k.
template <typename T> void SetRecombineTwiddle(T *table, std::size_t k, T w0, T w1) {
    T *pair = table + 8 * (k / 2) + 2 * (k % 2);
    pair[0] = pair[1] = w1;
    pair[4] = -w0;
    pair[5] = w0;
}

/// The twiddle (w0, w1) of index k.
template <typename T> struct RecombineTwiddle {
    T w0, w1;
    RecombineTwiddle(const T *table, std::size_t k) {
        const T *pair = table + 8 * (k / 2) + 2 * (k % 2);
        w0 = pair[5];
        w1 = pair[0];
    }
};

} // namespace fft
