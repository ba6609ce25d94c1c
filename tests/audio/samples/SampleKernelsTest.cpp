#include "audio/samples/SampleKernels.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Sample24, ReadAndWrite) {
    const struct {
        Bytes bytes;
        std::int32_t value;
    } cases[] = {
        {{0xFF, 0xFF, 0x7F}, 8388607}, {{0x00, 0x00, 0x80}, -8388608}, {{0xFF, 0xFF, 0xFF}, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(ReadSample24(c.bytes.data()), c.value);
        Bytes written(3);
        WriteSample24(c.value, written.data());
        EXPECT_EQ(written, c.bytes);
    }
    Bytes below(3);
    WriteSample24(-8388608 - 1, below.data()); // low bits 7FFFFF, sign bit forced
    EXPECT_EQ(below, (Bytes{0xFF, 0xFF, 0xFF}));
}

std::int64_t Convert(std::uint32_t from, std::uint32_t to, std::int64_t value) {
    std::uint8_t src[4] = {}, dst[4] = {};
    switch (from) {
    case 8:
        src[0] = std::uint8_t(value);
        break;
    case 16:
        *reinterpret_cast<std::int16_t *>(src) = std::int16_t(value);
        break;
    case 24:
        WriteSample24(std::int32_t(value), src);
        break;
    default:
        *reinterpret_cast<std::int32_t *>(src) = std::int32_t(value);
        break;
    }
    ConvertSamples(src, from, 4, dst, to, 4, 1);
    switch (to) {
    case 8:
        return dst[0];
    case 16:
        return *reinterpret_cast<std::int16_t *>(dst);
    case 24:
        return ReadSample24(dst);
    default:
        return *reinterpret_cast<std::int32_t *>(dst);
    }
}

TEST(ConvertSamples, WidthRulesSaturateOutsideTheDestination) {
    const struct {
        std::uint32_t from, to;
        std::int64_t in, out;
    } cases[] = {
        {8, 24, 254, 8388607},       {8, 24, 127, 0},
        {8, 24, 0, -8388607},        {8, 24, 255, 8388607},
        {24, 8, 8388607, 254},       {24, 8, 0, 127},
        {24, 8, -8388608, 0},        {16, 32, 32767, INT_MAX},
        {16, 32, -32768, INT_MIN},   {16, 24, -32768, -8388608},
        {24, 32, -8388608, INT_MIN}, {32, 16, INT_MIN, -32767},
        {32, 24, INT_MAX, 8388607},  {24, 16, 4194304, 16383},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Convert(c.from, c.to, c.in), c.out) << c.from << "->" << c.to << " " << c.in;
    std::uint8_t same = 9, untouched = 1;
    ConvertSamples(&same, 8, 1, &untouched, 8, 1, 1);
    EXPECT_EQ(untouched, 1) << "equal widths are the caller's copy";
}

TEST(SampleKernels, Fill24WritesExactlyTheSamples) {
    Bytes data(16, 0xAA);
    Fill24(data.data(), 5, 0x123456);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((Bytes{data[3 * i], data[3 * i + 1], data[3 * i + 2]}),
                  (Bytes{0x56, 0x34, 0x12}));
    EXPECT_EQ(data[15], 0xAA);
}

TEST(SampleKernels, EightBitColumnsWorkAroundTheZeroLevel) {
    const struct {
        SampleOp op;
        std::uint8_t d, s, result;
    } cases[] = {{SampleOp::Add, 130, 137, 140},
                 {SampleOp::Subtract, 130, 137, 120},
                 {SampleOp::Multiply, 130, 129, 133},
                 {SampleOp::Divide, 137, 127, 127},
                 {SampleOp::Divide, 137, 129, 132}};
    for (const auto &c : cases) {
        std::uint8_t d = c.d;
        ColumnOpColumn(8, c.op, &d, 1, &c.s, 1, 1);
        EXPECT_EQ(d, c.result);
    }
}

TEST(SampleKernels, DivisionByZeroAndOverflowDoNotFault) {
    std::int32_t values[3] = {INT_MIN, 5, 0};
    const std::int32_t divisors[3] = {-1, 0, 0};
    ColumnOpColumn(32, SampleOp::Divide, reinterpret_cast<std::uint8_t *>(values), 4,
                   reinterpret_cast<const std::uint8_t *>(divisors), 4, 3);
    EXPECT_EQ(values[0], INT_MIN); // 2^31 keeps its low 32 bits
    EXPECT_EQ(values[1], INT_MAX);
    EXPECT_EQ(values[2], 0);
    std::uint8_t packed[3];
    WriteSample24(-5, packed);
    ColumnOpConstant(24, SampleOp::Divide, 0, packed, 3, 1);
    EXPECT_EQ(ReadSample24(packed), -8388608);
}

TEST(SampleKernels, ScaleRoundsToEvenAndSkipsOne) {
    std::int16_t column[4] = {3, 5, -3, 7};
    ScaleColumn(16, 0.5, reinterpret_cast<std::uint8_t *>(column), 2, 3);
    EXPECT_EQ((std::vector<std::int16_t>(column, column + 4)),
              (std::vector<std::int16_t>{2, 2, -2, 7}));
    ScaleColumn(16, 1.0, reinterpret_cast<std::uint8_t *>(column), 2, 4);
    EXPECT_EQ(column[3], 7);
    std::int32_t big = 1 << 30;
    ScaleColumn(32, 1e300, reinterpret_cast<std::uint8_t *>(&big), 4, 1);
    EXPECT_EQ(big, 0);
}

} // namespace
} // namespace audio
