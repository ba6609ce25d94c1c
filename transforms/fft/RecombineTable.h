#pragma once

// Layout of the twiddles that split the half-size spectrum of a real transform: (im, re) of each
// index k in turn, so a pair of indices k, k+1 (k even) is one aligned vector; the forward table
// holds -re in place of re, so that its product too ends in one AddSub (TimesRecombineTwiddles).
// The table is read once per transform as the data are, so its size is traffic.

#include <cstddef>

namespace fft {

/// Size (in T values) of a recombination table for indices 0 .. count-1.
constexpr std::size_t RecombineTableSize(std::size_t count) {
    return 4 * ((count + 1) / 2);
}

/// Stores the twiddle (re, im) of index k in a forward or an inverse table.
template <bool Forward, typename T> void SetRecombineTwiddle(T *table, std::size_t k, T re, T im) {
    table[2 * k] = im;
    table[2 * k + 1] = Forward ? -re : re;
}

/// The twiddle (re, im) of index k of a forward or an inverse table.
template <bool Forward, typename T> struct RecombineTwiddle {
    T re, im;
    RecombineTwiddle(const T *table, std::size_t k) {
        re = Forward ? -table[2 * k + 1] : table[2 * k + 1];
        im = table[2 * k];
    }
};

} // namespace fft
