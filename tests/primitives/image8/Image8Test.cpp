#include "primitives/image8/Image8.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One pixel of A over one pixel of B.
Bytes Compose(const Bytes &a, const Bytes &b, std::int32_t type) {
    Bytes d(4, 0xEE);
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(a.data(), 4, b.data(), 4, d.data(), 4, 1, 1, type), kPrimOk);
    return d;
}

TEST(Image8, AlphaCompositionTable) {
    struct Case {
        Bytes a, b;
        std::int32_t type;
        Bytes expected;
    };
    const Case cases[] = {
        {{10, 20, 30, 255}, {200, 100, 50, 128}, 0, {10, 20, 30, 255}}, // opaque A covers B
        {{10, 20, 30, 0}, {200, 100, 50, 255}, 0, {200, 100, 50, 255}}, // clear A shows B
        {{200, 200, 200, 255}, {100, 100, 100, 255}, 5, {255, 255, 255, 255}},
        {{200, 0, 0, 255}, {100, 0, 0, 128}, 1, {100, 0, 0, 128}},       // in: A times B's alpha
        {{200, 0, 0, 255}, {100, 0, 0, 128}, 2, {99, 0, 0, 127}},        // out
        {{200, 0, 0, 128}, {100, 0, 0, 255}, 3, {149, 0, 0, 255}},       // atop
        {{200, 0, 0, 255}, {100, 0, 0, 255}, 4, {0, 0, 0, 0}},           // xor of opaque pixels
        {{200, 10, 0, 128}, {100, 250, 0, 255}, 6, {249, 134, 0, 255}},  // premultiplied over
        {{200, 10, 0, 128}, {100, 250, 0, 255}, 11, {255, 255, 0, 255}}, // premultiplied plus
        {{200, 10, 0, 128}, {100, 250, 0, 64}, 7, {50, 2, 0, 32}},       // premultiplied in
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Compose(c.a, c.b, c.type), c.expected) << "type " << c.type;
    }
    Bytes d(4, 7);
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(d.data(), 4, d.data(), 4, d.data(), 4, 1, 1, 12),
              kPrimAlphaTypeErr);
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(d.data(), 4, d.data(), 4, d.data(), 4, 1, 1, -1),
              kPrimAlphaTypeErr);
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(d.data(), 4, nullptr, 4, d.data(), 4, 1, 1, 0), kPrimNullPtr);
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(d.data(), 4, d.data(), 4, d.data(), 4, 0, 1, 0), kPrimSizeErr);
    EXPECT_EQ(d, Bytes(4, 7));
}

// A 3 x 3 image of three-byte pixels numbered 1..9 (all three bytes alike), rows 12 bytes apart.
Bytes Numbered3x3() {
    Bytes image(36, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int c = 0; c < 3; ++c) {
                image[static_cast<std::size_t>(y * 12 + x * 3 + c)] =
                    static_cast<std::uint8_t>(1 + y * 3 + x);
            }
        }
    }
    return image;
}

std::vector<int> PixelNumbers(const Bytes &image) {
    std::vector<int> numbers;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            numbers.push_back(image[static_cast<std::size_t>(y * 12 + x * 3)]);
        }
    }
    return numbers;
}

TEST(Image8, MirrorAxes) {
    const std::vector<int> expected[] = {
        {7, 8, 9, 4, 5, 6, 1, 2, 3}, {3, 2, 1, 6, 5, 4, 9, 8, 7}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
    for (std::int32_t axis = 0; axis < 3; ++axis) {
        Bytes inPlace = Numbered3x3();
        ASSERT_EQ(ippiMirror_8u_C3IR(inPlace.data(), 12, 3, 3, axis), kPrimOk);
        EXPECT_EQ(PixelNumbers(inPlace), expected[axis]) << "axis " << axis;
        const Bytes src = Numbered3x3();
        Bytes dst(36, 0);
        ASSERT_EQ(ippiMirror_8u_C3R(src.data(), 12, dst.data(), 12, 3, 3, axis), kPrimOk);
        EXPECT_EQ(dst, inPlace) << "axis " << axis;
    }
    Bytes image = Numbered3x3();
    EXPECT_EQ(ippiMirror_8u_C3IR(image.data(), 12, 3, 3, 3), kPrimMirrorAxisErr);
    EXPECT_EQ(image, Numbered3x3());

    const Bytes four = {1, 2, 3, 4, 5, 6, 7, 8};
    Bytes flipped(8);
    ASSERT_EQ(ippiMirror_8u_C4R(four.data(), 8, flipped.data(), 8, 2, 1, 1), kPrimOk);
    EXPECT_EQ(flipped, (Bytes{5, 6, 7, 8, 1, 2, 3, 4}));
    EXPECT_EQ(ippiMirror_8u_C4R(four.data(), 8, flipped.data(), 8, 2, 1, -1), kPrimMirrorAxisErr);
}

TEST(Image8, LinearLookupKeepsTheLastLevel) {
    const std::int32_t inverseLevels[] = {0, 255}, inverseValues[] = {255, 0};
    const std::int32_t stepLevels[] = {10, 20, 21}, stepValues[] = {100, 200, 50};
    const std::int32_t *values[4] = {inverseValues, inverseValues, stepValues, inverseValues};
    const std::int32_t *levels[4] = {inverseLevels, inverseLevels, stepLevels, inverseLevels};
    const std::int32_t counts[4] = {2, 2, 3, 2};
    const Bytes src = {0, 100, 9, 255, 254, 255, 15, 1, 200, 200, 20, 200, 1, 1, 21, 1};
    Bytes dst(16);
    ASSERT_EQ(ippiLUT_Linear_8u_C4R(src.data(), 8, dst.data(), 8, 2, 2, values, levels, counts),
              kPrimOk);
    // Channel 2: 9 below the first level stays, 15 is halfway up the first segment, the one-index
    // segment [20, 21) gives its first value, 21 is the last level and stays.
    EXPECT_EQ(dst, (Bytes{255, 155, 9, 255, 1, 255, 150, 254, 55, 55, 200, 55, 254, 254, 21, 254}));

    const std::int32_t one[4] = {2, 2, 1, 2};
    EXPECT_EQ(ippiLUT_Linear_8u_C4R(src.data(), 8, dst.data(), 8, 2, 2, values, levels, one),
              kPrimLutLevelsErr);
    EXPECT_EQ(ippiLUT_Linear_8u_C4R(src.data(), 8, dst.data(), 8, 0, 2, values, levels, one),
              kPrimLutLevelsErr);
    EXPECT_EQ(ippiLUT_Linear_8u_C4R(src.data(), 8, dst.data(), 8, 0, 2, values, levels, counts),
              kPrimSizeErr);
    EXPECT_EQ(ippiLUT_Linear_8u_C4R(src.data(), 0, dst.data(), 8, 2, 2, values, levels, counts),
              kPrimStepErr);
    const std::int32_t *missing[4] = {inverseValues, nullptr, stepValues, inverseValues};
    EXPECT_EQ(ippiLUT_Linear_8u_C4R(src.data(), 8, dst.data(), 8, 2, 2, missing, levels, counts),
              kPrimNullPtr);
}

TEST(Image8, CopyAndFillRegions) {
    const Bytes src = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Bytes dst(16, 0);
    ASSERT_EQ(ippiCopy_8u_C4R(src.data(), 4, dst.data(), 8, 1, 2), kPrimOk);
    EXPECT_EQ(dst, (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 0, 0, 0, 0}));
    const std::uint8_t value[4] = {9, 8, 7, 6};
    ASSERT_EQ(ippiSet_8u_C4R(value, dst.data(), 8, 1, 2), kPrimOk);
    EXPECT_EQ(dst, (Bytes{9, 8, 7, 6, 0, 0, 0, 0, 9, 8, 7, 6, 0, 0, 0, 0}));
    EXPECT_EQ(ippiSet_8u_C4R(value, dst.data(), 0, 1, 2), kPrimStepErr);
    EXPECT_EQ(ippiSet_8u_C4R(nullptr, dst.data(), 8, 1, 2), kPrimNullPtr);
    EXPECT_EQ(ippiCopy_8u_C4R(src.data(), 4, dst.data(), 8, 1, 0), kPrimSizeErr);
}

} // namespace
