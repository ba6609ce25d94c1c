#pragma once

// Vector forms of the cubic row filter and combiner: the scalar kernel's double operations in
// the same order, four lanes at a time, so their results are identical to it.

#include <cstddef>
#include <cstdint>

namespace resize {

/// The row filter for the leading whole groups of four destination columns: out[Channels j + c]
/// for channel c of column j, pixels stride elements apart; returns how many columns it wrote.
/// Built for bytes and floats of one, three or four channels and for one-channel 16-bit pixels.
template <class T, int Channels>
std::int32_t CubicRow(const T *line, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                      const float *fractions, float *out, std::int32_t width);

/// The four-row combiner of fraction t into the leading whole groups of eight of count
/// consecutive elements; returns how many it wrote.
std::int32_t CubicCombine(std::uint8_t *out, std::int32_t count, float t,
                          const float *const rows[4]);
std::int32_t CubicCombine(std::uint16_t *out, std::int32_t count, float t,
                          const float *const rows[4]);
/// The same for float elements, in whole groups of four.
std::int32_t CubicCombine(float *out, std::int32_t count, float t, const float *const rows[4]);

} // namespace resize
