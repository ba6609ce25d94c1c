#include "resize/LanczosFilters.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace resize;

namespace {

// The whole weight on the first tap (column j - 2) or on the last (column j + 3).
constexpr float kFirstTap[6] = {1, 0, 0, 0, 0, 0};
constexpr float kLastTap[6] = {0, 0, 0, 0, 0, 1};

// Eight destination columns at j = 0 ... 7 of an eight-column row, all weighted alike.
void filterEightColumns(const std::uint8_t *row, const float (&tap)[6], std::int32_t left,
                        float (&out)[8]) {
    const std::ptrdiff_t columns[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    float weights[48];
    for (int i = 0; i < 48; ++i)
        weights[i] = tap[i % 6];
    LanczosRowFilter_8u_C1(row, columns, weights, out, 8, left, 8);
}

// Taps beyond the image read its edge column; taps inside it, even left of the region, read
// the image.
TEST(LanczosFilters, RowFilterTapsStopAtTheImageEdges) {
    const std::uint8_t image[9] = {5, 10, 20, 30, 40, 50, 60, 70, 80};
    struct Case {
        const float (&tap)[6];
        std::int32_t left; // image columns left of the region, which starts at image[1]
        float expected[8];
    };
    const Case cases[] = {
        {kFirstTap, 0, {10, 10, 10, 20, 30, 40, 50, 60}},
        {kLastTap, 0, {40, 50, 60, 70, 80, 80, 80, 80}},
        {kFirstTap, 1, {5, 5, 10, 20, 30, 40, 50, 60}},
    };
    for (const Case &c : cases) {
        float out[8];
        filterEightColumns(image + 1, c.tap, c.left, out);
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(out[j], c.expected[j]) << "left " << c.left << ", column " << j;
    }
    float untouched[1] = {-1.0f};
    LanczosRowFilter_8u_C1(image, nullptr, kFirstTap, untouched, 0, 0, 8);
    EXPECT_EQ(untouched[0], -1.0f);
}

// Rounding (half a step goes up; a whole value stays), saturation and the fourth element of the
// AC4 forms, for every element type; the 8-bit row is long enough for the vector form.
TEST(LanczosFilters, ColumnCombinersRoundAndSaturate) {
    struct Case {
        float sum; // in r2, weighted 1
        int as8u, as16u;
    };
    const Case cases[] = {
        {255.7f, 255, 256}, {-0.3f, 0, 0}, {70000.0f, 255, 65535}, {7.0f, 7, 7}, {7.5f, 8, 8},
    };
    const float weights[6] = {0, 0, 1, 0, 0, 0};
    const float zero[19] = {};
    for (const Case &c : cases) {
        float sums[19];
        std::fill(std::begin(sums), std::end(sums), c.sum);
        std::uint8_t row[19];
        LanczosColumnCombine_8u(row, 19, weights, zero, zero, sums, zero, zero, zero);
        for (const std::uint8_t value : row)
            EXPECT_EQ(value, c.as8u) << c.sum;
        std::uint8_t bytes[4] = {9, 9, 9, 9};
        LanczosColumnCombine_8u_AC4(bytes, 1, weights, zero, zero, sums, zero, zero, zero);
        EXPECT_EQ(bytes[0], c.as8u) << c.sum;
        EXPECT_EQ(bytes[3], 9);
        std::uint16_t words[3] = {};
        LanczosColumnCombine_16u(words, 3, weights, zero, zero, sums, zero, zero, zero);
        EXPECT_EQ(words[2], c.as16u) << c.sum;
        float floats[4] = {9, 9, 9, 9};
        LanczosColumnCombine_32f_AC4(floats, 1, weights, zero, zero, sums, zero, zero, zero);
        EXPECT_EQ(floats[1], c.sum);
        EXPECT_EQ(floats[3], 9.0f);
    }
}

TEST(LanczosFilters, CopiesReportAndCopyNothingOnBadArguments) {
    const float row[3] = {1, 2, 3};
    float copy[3] = {};
    EXPECT_EQ(CopyFloatRow(nullptr, copy, 3), kPrimNullPtr);
    EXPECT_EQ(CopyFloatRow(row, nullptr, 0), kPrimNullPtr);
    EXPECT_EQ(CopyFloatRow(row, copy, 0), kPrimSizeErr);
    EXPECT_EQ(copy[0], 0.0f);
    EXPECT_EQ(CopyFloatRow(row, copy, 3), kPrimOk);
    EXPECT_EQ(copy[2], 3.0f);

    const char text[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    char bytes[sizeof text] = {};
    EXPECT_EQ(CopyBytes(text, bytes + 1, -1), bytes + 1);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(CopyBytes(text, bytes + 1, 45), bytes + 1);
    EXPECT_EQ(std::string(bytes + 1, 45), std::string(text, 45));
    EXPECT_EQ(bytes[46], 0);
}

} // namespace
