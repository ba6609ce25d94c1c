#pragma once

// Vector forms of the cubic row filter and combiner for 8-bit and 16-bit images: the scalar
// kernel's double operations in the same order, four lanes at a time, so their results are
// identical to it.

#include <cstddef>
#include <cstdint>

namespace resize {

/// The row filter of four-channel 8-bit pixels: out[4j + c] for destination columns [0, width),
/// the four channels of a column in the four lanes.
void CubicRow8uC4(const std::uint8_t *line, const std::ptrdiff_t *columns, const float *fractions,
                  float *out, std::int32_t width);

/// The row filter of one-channel pixels for the leading whole groups of four destination
/// columns, one column per lane; returns how many columns it wrote.
std::int32_t CubicRowC1(const std::uint8_t *line, const std::ptrdiff_t *columns,
                        const float *fractions, float *out, std::int32_t width);
std::int32_t CubicRowC1(const std::uint16_t *line, const std::ptrdiff_t *columns,
                        const float *fractions, float *out, std::int32_t width);

/// The four-row combiner of fraction t into the leading whole groups of eight of count
/// consecutive elements; returns how many it wrote.
std::int32_t CubicCombine(std::uint8_t *out, std::int32_t count, float t,
                          const float *const rows[4]);
std::int32_t CubicCombine(std::uint16_t *out, std::int32_t count, float t,
                          const float *const rows[4]);

} // namespace resize
