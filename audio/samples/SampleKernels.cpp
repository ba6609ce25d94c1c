#include "audio/samples/SampleKernels.h"

#include "audio/samples/SampleAccess.h"
#include "binders/Slots.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

/// Range of a container width: 8 bits unsigned, the others signed.
struct SampleRange {
    std::int64_t low, high;
};

SampleRange RangeOf(std::uint32_t bits) {
    if (bits == 8)
        return {0, 255};
    const std::int64_t high = (std::int64_t(1) << (bits - 1)) - 1;
    return {-high - 1, high};
}

std::int64_t Apply(SampleOp op, std::int64_t a, std::int64_t b, std::uint32_t bits) {
    switch (op) {
    case SampleOp::Add:
        return a + b;
    case SampleOp::Subtract:
        return a - b;
    case SampleOp::Multiply:
        return a * b;
    case SampleOp::Divide:
        break;
    }
    if (b != 0)
        return a / b;
    // No quotient exists: saturate by the dividend's sign, as the integer division primitives do.
    const SampleRange range = RangeOf(bits);
    return a > 0 ? range.high : a < 0 ? range.low : 0;
}

// The 8-bit column kernels work around the zero level.
std::int64_t ApplyAroundZeroLevel(SampleOp op, std::int64_t d, std::int64_t s) {
    const std::int64_t z = kZeroLevel8;
    switch (op) {
    case SampleOp::Add:
        return d + (s - z);
    case SampleOp::Subtract:
        return d + (z - s);
    case SampleOp::Multiply:
        return (d - z) * (s - z) + z;
    case SampleOp::Divide:
        break;
    }
    return s == z ? z : (d - z) / (s - z) + z;
}

/// A widening or narrowing rule (x - inOffset) x num div den + outOffset.
struct WidthRule {
    std::uint32_t from, to;
    std::int64_t inOffset, num, den, outOffset;
};

constexpr WidthRule kWidthRules[] = {
    {8, 24, kZeroLevel8, 8388607, 127, 0}, {16, 24, 0, 8388607, 32767, 0},
    {16, 32, 0, 2147483647, 32767, 0},     {24, 8, 0, 127, 8388607, kZeroLevel8},
    {24, 16, 0, 32767, 8388607, 0},        {24, 32, 0, 2147483647, 8388607, 0},
    {32, 16, 0, 32767, 2147483647, 0},     {32, 24, 0, 8388607, 2147483647, 0},
};

/// The 8-bit rescales of the primitive library (region width 1, height count); hint 1 is the
/// fast mapping.
bool ConvertWithPrimitive(const std::uint8_t *src, std::uint32_t srcBits, std::int32_t srcStep,
                          std::uint8_t *dst, std::uint32_t dstBits, std::int32_t dstStep,
                          std::int32_t count) {
    if (srcBits == 8 && dstBits == 16)
        slots::integer::ippiScale_8u16s_C1R(src, srcStep, reinterpret_cast<std::int16_t *>(dst),
                                            dstStep, 1, count);
    else if (srcBits == 8 && dstBits == 32)
        slots::integer::ippiScale_8u32s_C1R(src, srcStep, reinterpret_cast<std::int32_t *>(dst),
                                            dstStep, 1, count);
    else if (srcBits == 16 && dstBits == 8)
        slots::integer::ippiScale_16s8u_C1R(reinterpret_cast<const std::int16_t *>(src), srcStep,
                                            dst, dstStep, 1, count, 1);
    else if (srcBits == 32 && dstBits == 8)
        slots::integer::ippiScale_32s8u_C1R(reinterpret_cast<const std::int32_t *>(src), srcStep,
                                            dst, dstStep, 1, count, 1);
    else
        return false;
    return true;
}

std::int64_t Scaled(double f, std::int64_t x) {
    const double v = std::nearbyint(f * double(x));
    // Outside the 64-bit range (or NaN) no low bits exist; such results count as 0.
    return std::fabs(v) < 9223372036854775808.0 ? std::int64_t(v) : 0;
}

} // namespace

std::int32_t ReadSample24(const std::uint8_t *p) {
    const std::uint32_t v =
        std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    return std::int32_t(v ^ 0x800000u) - 0x800000;
}

void WriteSample24(std::int32_t value, std::uint8_t *p) {
    const auto v = std::uint32_t(value);
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16) | (value < 0 ? 0x80 : 0);
}

void ConvertSamples(const std::uint8_t *src, std::uint32_t srcBits, std::int32_t srcStep,
                    std::uint8_t *dst, std::uint32_t dstBits, std::int32_t dstStep,
                    std::int32_t count) {
    if (ConvertWithPrimitive(src, srcBits, srcStep, dst, dstBits, dstStep, count))
        return;
    for (const WidthRule &rule : kWidthRules) {
        if (rule.from != srcBits || rule.to != dstBits)
            continue;
        const SampleRange range = RangeOf(dstBits);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int64_t x = LoadSample(srcBits, src + std::ptrdiff_t(i) * srcStep);
            const std::int64_t y = (x - rule.inOffset) * rule.num / rule.den + rule.outOffset;
            StoreSample(dstBits, std::clamp(y, range.low, range.high),
                        dst + std::ptrdiff_t(i) * dstStep);
        }
        return;
    }
}

void Zero24(std::uint8_t *dst, std::int32_t n) {
    slots::vector::ippsZero_8u(dst, 3 * n);
}

void Fill24(std::uint8_t *dst, std::int32_t n, std::int32_t value) {
    const std::uint8_t bytes[3] = {std::uint8_t(value), std::uint8_t(value >> 8),
                                   std::uint8_t(value >> 16)};
    for (std::int32_t i = 0; i < n; ++i)
        std::copy_n(bytes, 3, dst + 3 * std::ptrdiff_t(i));
}

void FillColumn24(std::uint8_t *dst, std::int32_t step, std::int32_t n, std::int32_t value) {
    for (std::int32_t i = 0; i < n; ++i)
        WriteSample24(value, dst + std::ptrdiff_t(i) * step);
}

void CopyColumn24(const std::uint8_t *src, std::int32_t srcStep, std::uint8_t *dst,
                  std::int32_t dstStep, std::int32_t n) {
    // All three bytes of a sample as one 3-byte row: packed samples need not be 16-bit aligned.
    slots::integer::ippiCopy_8u_C1R(src, srcStep, dst, dstStep, 3, n);
}

void ColumnOpColumn(std::uint32_t bits, SampleOp op, std::uint8_t *dst, std::int32_t dstStep,
                    const std::uint8_t *src, std::int32_t srcStep, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        std::uint8_t *d = dst + std::ptrdiff_t(i) * dstStep;
        const std::int64_t s = LoadSample(bits, src + std::ptrdiff_t(i) * srcStep);
        const std::int64_t x = LoadSample(bits, d);
        StoreSample(bits, bits == 8 ? ApplyAroundZeroLevel(op, x, s) : Apply(op, x, s, bits), d);
    }
}

void ColumnOpConstantTo(std::uint32_t bits, SampleOp op, std::int32_t c, const std::uint8_t *src,
                        std::uint8_t *dst, std::int32_t step, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const std::ptrdiff_t at = std::ptrdiff_t(i) * step;
        StoreSample(bits, Apply(op, LoadSample(bits, src + at), c, bits), dst + at);
    }
}

void ColumnOpConstant(std::uint32_t bits, SampleOp op, std::int32_t c, std::uint8_t *data,
                      std::int32_t step, std::int32_t n) {
    ColumnOpConstantTo(bits, op, c, data, data, step, n);
}

void ScaleColumnTo(std::uint32_t bits, double f, const std::uint8_t *src, std::uint8_t *dst,
                   std::int32_t step, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const std::ptrdiff_t at = std::ptrdiff_t(i) * step;
        StoreSample(bits, Scaled(f, LoadSample(bits, src + at)), dst + at);
    }
}

void ScaleColumn(std::uint32_t bits, double f, std::uint8_t *data, std::int32_t step,
                 std::int32_t n) {
    if (f != 1.0)
        ScaleColumnTo(bits, f, data, data, step, n);
}

} // namespace audio
