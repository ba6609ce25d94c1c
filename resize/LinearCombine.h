#pragma once

// The linear combiners, a vector of elements at a time.

#include <cstdint>

namespace resize {

/// Combines the leading whole groups of 16 of count elements of the filtered rows upper and
/// lower with the lower row's weight w: (upper (16384 - w) + lower w + round) >> shift in 32-bit
/// lanes (AVX-512), stored as elements of type T (8u or 16u). Returns how many it wrote.
template <class T>
std::int32_t LinearCombineWide(T *out, std::int32_t count, const std::uint16_t *upper,
                               const std::uint16_t *lower, std::uint16_t w, std::int32_t round,
                               int shift);

/// Combines float rows likewise into t lower + (1 - t) upper, formed in eight double lanes as
/// the scalar combiner forms it and stored as floats.
std::int32_t LinearCombineWide(float *out, std::int32_t count, const float *upper,
                               const float *lower, float t);

} // namespace resize
