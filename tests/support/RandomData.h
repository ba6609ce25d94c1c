#pragma once

// Seeded random data shared by tests and benchmarks, so a case and its benchmark see the same
// values.

#include <cstddef>
#include <random>
#include <vector>

/// n values uniform in [-1, 1) from a fixed seed, converted to T.
template <typename T = double> std::vector<T> RandomValues(std::size_t n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<T> values(n);
    for (T &value : values)
        value = static_cast<T>(uniform(generator));
    return values;
}
