#pragma once

// Vector forms of the Lanczos row filter of four-channel 8-bit pixels and of the combiners.

#include <cstddef>
#include <cstdint>

namespace resize {

// Vector forms of the hottest Lanczos steps for 8-bit images. They perform the same double
// operations in the same order as the generic code, so their results are identical.

/// The six-tap row filter of four-channel 8-bit pixels for destination columns [begin, end),
/// whose taps all lie inside the row.
void LanczosInteriorRow8uC4(const std::uint8_t *line, const std::ptrdiff_t *columns,
                            const float *weights, float *out, std::int32_t begin, std::int32_t end);

/// The six-row combiner into the leading whole groups of 8 of count consecutive 8-bit elements;
/// returns how many it wrote.
std::int32_t LanczosCombine8u(std::uint8_t *out, std::int32_t count, const float *weights,
                              const float *const rows[6]);

/// The six-row combiner with eight double lanes (AVX-512) into the leading whole groups of 8 of
/// count consecutive elements of type T (8u, 16u or float); returns how many it wrote.
template <class T>
std::int32_t LanczosCombineWide(T *out, std::int32_t count, const float *weights,
                                const float *const rows[6]);

} // namespace resize
