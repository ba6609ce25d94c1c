#pragma once

// Exact comparison of doubles by their bit patterns.

#include <bit>
#include <cstdint>
#include <vector>

namespace primtest {

/// The bit pattern of a double, so NaN payloads and signed zeros compare exactly.
inline std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

/// Bit patterns of a vector of doubles.
inline std::vector<std::uint64_t> Bits(const std::vector<double> &v) {
    std::vector<std::uint64_t> out;
    for (double x : v)
        out.push_back(Bits(x));
    return out;
}

/// The bit pattern of a float.
inline std::uint32_t Bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

} // namespace primtest
