#pragma once

// Routines for the sample widths the integer primitives do not serve: packed 24-bit samples,
// width conversion of a column, and element-wise kernels over columns. A column is a start
// address, a step in bytes between its samples and a count; contiguous samples are a column
// whose step is the sample size. An 8-bit sample is unsigned with its zero level at 127.

#include <cstdint>

namespace audio {

/// Zero level of an 8-bit sample.
inline constexpr std::int32_t kZeroLevel8 = 127;

/// The three little-endian bytes at p as a signed value (bit 23 extended).
std::int32_t ReadSample24(const std::uint8_t *p);
/// Writes the low three bytes of value; a negative value also sets bit 7 of the third byte.
void WriteSample24(std::int32_t value, std::uint8_t *p);

/// Converts count samples between the container widths 8, 16, 24 and 32; values that fall
/// outside the destination range saturate. Equal or other widths do nothing.
void ConvertSamples(const std::uint8_t *src, std::uint32_t srcBits, std::int32_t srcStep,
                    std::uint8_t *dst, std::uint32_t dstBits, std::int32_t dstStep,
                    std::int32_t count);

/// The four element-wise operations; the sample is on the left of subtract and divide.
enum class SampleOp { Add, Subtract, Multiply, Divide };

/// Zeroes n contiguous 24-bit samples.
void Zero24(std::uint8_t *dst, std::int32_t n);
/// Sets n contiguous 24-bit samples to the low three bytes of value.
void Fill24(std::uint8_t *dst, std::int32_t n, std::int32_t value);
/// Sets a 24-bit column to value with WriteSample24.
void FillColumn24(std::uint8_t *dst, std::int32_t step, std::int32_t n, std::int32_t value);
/// Copies a 24-bit column (each side with its own step).
void CopyColumn24(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                  std::int32_t dstStep, std::int32_t n);

/// dst := dst op src over n samples of one width (8, 24 or 32), each side with its own step.
/// 8-bit samples work around the zero level; a zero divisor saturates by the dividend's sign.
void ColumnOpColumn(std::uint32_t bits, SampleOp op, std::uint8_t *dst, std::int32_t dstStep,
                    const std::uint8_t *src, std::int32_t srcStep, std::int32_t n);
/// x := x op c over a column of 24- or 32-bit samples.
void ColumnOpConstant(std::uint32_t bits, SampleOp op, std::int32_t c, std::uint8_t *data,
                      std::int32_t step, std::int32_t n);
/// d := s op c from one column into another with the same step.
void ColumnOpConstantTo(std::uint32_t bits, SampleOp op, std::int32_t c, const std::uint8_t *src,
                        std::uint8_t *dst, std::int32_t step, std::int32_t n);
/// x := round(f x x) (ties to even, raw value, low bits kept); nothing when f is 1.0.
void ScaleColumn(std::uint32_t bits, double f, std::uint8_t *data, std::int32_t step,
                 std::int32_t n);
/// d := round(f x s) with one step for both columns.
void ScaleColumnTo(std::uint32_t bits, double f, const std::uint8_t *src, std::uint8_t *dst,
                   std::int32_t step, std::int32_t n);

} // namespace audio
