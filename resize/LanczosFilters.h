#pragma once

// The pieces the Lanczos kernels are built from: six-tap row filters (with and without edge
// handling), six-row column combiners and the row copies.

#include "primitives/core/Status.h"

#include <cstddef>
#include <cstdint>

namespace resize {

class LanczosRowPlan;

/// The row filter with edge handling of element type T and Channels channels (1, 3 or 4),
/// pixels stride elements apart; the named row filters below are its forms. A plan made for
/// the same columns, weights and edges filters the interior run.
template <class T, int Channels>
void LanczosFilterRow(const T *source, std::ptrdiff_t stride, const std::ptrdiff_t *columns,
                      const float *weights, float *out, std::int32_t count, std::int32_t left,
                      std::int32_t right, const LanczosRowPlan *plan = nullptr);

/// The column combiner into elements of type T, plain or (Ac4) three channels into four-element
/// pixels; the named combiners below are its forms.
template <class T, bool Ac4>
void LanczosCombineRows(T *out, std::int32_t count, const float *weights,
                        const float *const rows[6]);

// Row filters: one source row into a float row of count destination columns, channels packed.
// columns[i] is the element offset of column i's integer source pixel (j times the pixel
// stride) from the source region's first column and never decreases; weights holds six floats
// per column for the pixels j - 2 ... j + 3. Products and sums are formed in double and stored
// as floats. The edge-handling forms read a tap beyond the columns [-left, right - 1] (left:
// image columns left of the region; right: columns from the region to the image's right edge)
// from the nearest edge column. Nothing is written when count <= 0.

/// Filters one-channel 8-bit pixels.
void LanczosRowFilter_8u_C1(const std::uint8_t *source, const std::ptrdiff_t *columns,
                            const float *weights, float *out, std::int32_t count, std::int32_t left,
                            std::int32_t right);
/// Filters one-channel 16-bit pixels.
void LanczosRowFilter_16u_C1(const std::uint16_t *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right);
/// Filters one-channel float pixels.
void LanczosRowFilter_32f_C1(const float *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right);
/// Filters all four channels of four-element 8-bit pixels.
void LanczosRowFilter_8u_C4(const std::uint8_t *source, const std::ptrdiff_t *columns,
                            const float *weights, float *out, std::int32_t count, std::int32_t left,
                            std::int32_t right);
/// Filters all four channels of four-element 16-bit pixels.
void LanczosRowFilter_16u_C4(const std::uint16_t *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right);
/// Filters all four channels of four-element float pixels.
void LanczosRowFilter_32f_C4(const float *source, const std::ptrdiff_t *columns,
                             const float *weights, float *out, std::int32_t count,
                             std::int32_t left, std::int32_t right);
/// Filters three channels of 8-bit pixels pixelStride (3 or 4) elements apart.
void LanczosRowFilter_8u_C3(const std::uint8_t *source, std::int32_t pixelStride,
                            const std::ptrdiff_t *columns, const float *weights, float *out,
                            std::int32_t count, std::int32_t left, std::int32_t right);
/// Filters three channels of 16-bit pixels pixelStride (3 or 4) elements apart.
void LanczosRowFilter_16u_C3(const std::uint16_t *source, std::int32_t pixelStride,
                             const std::ptrdiff_t *columns, const float *weights, float *out,
                             std::int32_t count, std::int32_t left, std::int32_t right);
/// Filters three channels of float pixels pixelStride (3 or 4) elements apart.
void LanczosRowFilter_32f_C3(const float *source, std::int32_t pixelStride,
                             const std::ptrdiff_t *columns, const float *weights, float *out,
                             std::int32_t count, std::int32_t left, std::int32_t right);

// The same filters without edge handling: every tap must lie inside the image.

/// Filters one-channel 8-bit pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_8u_C1(const std::uint8_t *source, const std::ptrdiff_t *columns,
                                 const float *weights, float *out, std::int32_t count);
/// Filters one-channel 16-bit pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_16u_C1(const std::uint16_t *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count);
/// Filters one-channel float pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_32f_C1(const float *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count);
/// Filters four-channel 8-bit pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_8u_C4(const std::uint8_t *source, const std::ptrdiff_t *columns,
                                 const float *weights, float *out, std::int32_t count);
/// Filters four-channel 16-bit pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_16u_C4(const std::uint16_t *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count);
/// Filters four-channel float pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_32f_C4(const float *source, const std::ptrdiff_t *columns,
                                  const float *weights, float *out, std::int32_t count);
/// Filters three channels of 8-bit pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_8u_C3(const std::uint8_t *source, std::int32_t pixelStride,
                                 const std::ptrdiff_t *columns, const float *weights, float *out,
                                 std::int32_t count);
/// Filters three channels of 16-bit pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_16u_C3(const std::uint16_t *source, std::int32_t pixelStride,
                                  const std::ptrdiff_t *columns, const float *weights, float *out,
                                  std::int32_t count);
/// Filters three channels of float pixels whose taps all lie inside the image.
void LanczosInnerRowFilter_32f_C3(const float *source, std::int32_t pixelStride,
                                  const std::ptrdiff_t *columns, const float *weights, float *out,
                                  std::int32_t count);

// Column combiners: out = w0 r0 + ... + w5 r5 element by element, summed in double (r0 holds the
// source row two above the destination row's, r5 the one three below). Integer elements take
// trunc(sum + 0.5000001) clamped to their range; floats take the sum. The plain forms write
// count consecutive elements; the AC4 forms write elements 0 ... 2 of count four-element pixels
// from three packed floats each and leave the fourth. Nothing is written when count <= 0.

/// Combines into 8-bit elements.
void LanczosColumnCombine_8u(std::uint8_t *out, std::int32_t count, const float *weights,
                             const float *r0, const float *r1, const float *r2, const float *r3,
                             const float *r4, const float *r5);
/// Combines into 16-bit elements.
void LanczosColumnCombine_16u(std::uint16_t *out, std::int32_t count, const float *weights,
                              const float *r0, const float *r1, const float *r2, const float *r3,
                              const float *r4, const float *r5);
/// Combines into float elements, unclamped.
void LanczosColumnCombine_32f(float *out, std::int32_t count, const float *weights, const float *r0,
                              const float *r1, const float *r2, const float *r3, const float *r4,
                              const float *r5);
/// Combines three channels into four-element 8-bit pixels.
void LanczosColumnCombine_8u_AC4(std::uint8_t *out, std::int32_t count, const float *weights,
                                 const float *r0, const float *r1, const float *r2, const float *r3,
                                 const float *r4, const float *r5);
/// Combines three channels into four-element 16-bit pixels.
void LanczosColumnCombine_16u_AC4(std::uint16_t *out, std::int32_t count, const float *weights,
                                  const float *r0, const float *r1, const float *r2,
                                  const float *r3, const float *r4, const float *r5);
/// Combines three channels into four-element float pixels.
void LanczosColumnCombine_32f_AC4(float *out, std::int32_t count, const float *weights,
                                  const float *r0, const float *r1, const float *r2,
                                  const float *r3, const float *r4, const float *r5);

/// Copies count floats: 0; -8 when either pointer is null, -6 when count <= 0 (nothing copied).
PrimitiveStatus CopyFloatRow(const float *source, float *destination, std::int32_t count);

/// Copies length bytes between regions that do not overlap and returns the destination;
/// nothing for length <= 0.
void *CopyBytes(const void *source, void *destination, std::int32_t length);

} // namespace resize
