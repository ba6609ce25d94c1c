#pragma once

// Layout of the twiddles that split the half-size spectrum of a real transform: (w1, w0) of each
// index k in turn, so a pair of indices k, k+1 (k even) is one aligned vector; the forward table
// holds -w0 in place of w0, so that its product too ends in one AddSub (TimesRecombineTwiddles).
// The table is read once per transform as the data are, so its size is traffic.

#include <cstddef>

namespace fft {

/// Size (in T values) of a recombination table for indices 0 .. count-1.
constexpr std::size_t RecombineTableSize(std::size_t count) {
    return 4 * ((count + 1) / 2);
}

/// Stores the twiddle (w0, w1) of index k in a forward or an inverse table.
template <bool Forward, typename T> void SetRecombineTwiddle(T *table, std::size_t k, T w0, T w1) {
    table[2 * k] = w1;
    table[2 * k + 1] = Forward ? -w0 : w0;
}

/// The twiddle (w0, w1) of index k of a forward or an inverse table.
template <bool Forward, typename T> struct RecombineTwiddle {
    T w0, w1;
    RecombineTwiddle(const T *table, std::size_t k) {
        w0 = Forward ? -table[2 * k + 1] : table[2 * k + 1];
        w1 = table[2 * k];
    }
};

} // namespace fft
