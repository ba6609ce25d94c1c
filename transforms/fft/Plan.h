#pragma once

// How a complex transform of a given order is organised: the radix passes up to a limit, above
// it a fixed chain of column splits that ends in a radix leaf or a blocked leaf. The work sizes
// callers see follow a stated chain of their own, which never asks for less than the engine's.

#include <cstdint>

namespace fft {

/// Engine limits of one precision.
template <typename T> struct Plan;

template <> struct Plan<double> {
    static constexpr int kRadixMax = 13;    // largest order the radix passes handle alone
    static constexpr int kWorkRadixMax = 9; // the radix limit the work sizes are stated for
    static constexpr bool kPlanar = true;   // radix leaves run on planar chunks
    // A group of four columns reads one cache line per row, the rows a power of two apart; the
    // caches hold a group of 16 or 32 such lines, and 64 or more begin to thrash them. So from
    // order 14 the leaves grow first, up to order 13 (in the second-level cache), then the
    // columns.
    static constexpr std::int8_t kSplit[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 4, 4,
                                               4, 4, 5, 6, 6, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9};
    static constexpr std::int8_t kWorkSplit[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7,
                                                   7, 8, 9, 9, 9, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9};
    /// Column split factor of order n (0: blocked form).
    static constexpr int Split(int n) { return kSplit[n]; }
    /// Split factor of order n in the chain the work sizes are stated for.
    static constexpr int WorkSplit(int n) { return kWorkSplit[n]; }
};

template <> struct Plan<float> {
    static constexpr int kRadixMax = 10;
    static constexpr int kWorkRadixMax = 10;
    static constexpr bool kPlanar = false;
    static constexpr std::int8_t kSplit[31] = {0,  0, 0, 0,  0,  0,  0,  0,  0,  0,  0,
                                               0,  0, 5, 6,  7,  8,  8,  8,  10, 10, 10,
                                               10, 8, 8, 10, 10, 10, 10, 10, 10};
    /// Column split factor of order n (0: blocked form).
    static constexpr int Split(int n) { return kSplit[n]; }
    /// The engine's own chain is the stated one.
    static constexpr int WorkSplit(int n) { return kSplit[n]; }
};

/// Whether a radix leaf of order m runs on planar chunks.
template <typename T> constexpr bool UsesPlanar(int m) {
    return Plan<T>::kPlanar && m >= 5;
}

/// The split levels of one large order, top level first, and the leaf below them.
struct Chain {
    int levels = 0;
    int split[3] = {};      // k of each level
    int levelOrder[3] = {}; // order of the transform a level splits
    int leafOrder = 0;
    bool leafBlocked = false;

    /// The widest split factor of the chain (0 without a split).
    constexpr int WidestSplit() const {
        int widest = 0;
        for (int lv = 0; lv < levels; ++lv)
            widest = split[lv] > widest ? split[lv] : widest;
        return widest;
    }
};

/// The chain of order n when the radix passes serve orders up to radixMax and split takes the
/// split factors.
template <typename T>
constexpr Chain ChainOf(int n, int radixMax = Plan<T>::kRadixMax,
                        int (*split)(int) = &Plan<T>::Split) {
    Chain c;
    for (;;) {
        const int k = n > radixMax ? split(n) : 0;
        if (n <= radixMax || k == 0) {
            c.leafOrder = n;
            c.leafBlocked = n > radixMax;
            return c;
        }
        c.split[c.levels] = k;
        c.levelOrder[c.levels] = n;
        ++c.levels;
        n -= k;
    }
}

/// The chain the work sizes of order n are stated for.
template <typename T> constexpr Chain StatedChainOf(int n) {
    return ChainOf<T>(n, Plan<T>::kWorkRadixMax, &Plan<T>::WorkSplit);
}

/// Whether the engine's column buffers fit the stated work sizes at every order.
template <typename T> constexpr bool WorkSizesCoverEngine() {
    for (int n = 0; n <= 30; ++n)
        if (ChainOf<T>(n).WidestSplit() > StatedChainOf<T>(n).WidestSplit())
            return false;
    return true;
}

} // namespace fft
