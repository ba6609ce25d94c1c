#pragma once

// How a complex transform of a given order is organised: the radix passes up to a limit, above
// it a fixed chain of column splits that ends in a radix leaf or a blocked leaf.

#include <cstdint>

namespace fft {

/// Engine limits of one precision.
template <typename T> struct Plan;

template <> struct Plan<double> {
    static constexpr int kRadixMax = 13;    // largest order the radix passes handle alone
    static constexpr int kWorkRadixMax = 9; // the radix limit the work sizes are stated for
    static constexpr bool kPlanar = true;   // radix leaves run on planar chunks
    static int Split(int n) {               // column split factor of order n (0: blocked form)
        static constexpr std::int8_t kSplit[31] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7,
                                                   7, 8, 9, 9, 9, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9};
        return kSplit[n];
    }
};

template <> struct Plan<float> {
    static constexpr int kRadixMax = 10;
    static constexpr int kWorkRadixMax = 10;
    static constexpr bool kPlanar = false;
    static int Split(int n) {
        static constexpr std::int8_t kSplit[31] = {0,  0, 0, 0,  0,  0,  0,  0,  0,  0,  0,
                                                   0,  0, 5, 6,  7,  8,  8,  8,  10, 10, 10,
                                                   10, 8, 8, 10, 10, 10, 10, 10, 10};
        return kSplit[n];
    }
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
};

/// The chain of order n when the radix passes serve orders up to radixMax.
template <typename T> Chain ChainOf(int n, int radixMax = Plan<T>::kRadixMax) {
    Chain c;
    for (;;) {
        const int k = n > radixMax ? Plan<T>::Split(n) : 0;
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

} // namespace fft
