#include "tests/resize/ReferenceResize.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Call {
    const char *name;
    bool nullSource, nullDestination;
    int sourceWidth, sourceHeight;
    Region region;
    int destinationWidth, destinationHeight;
    double fx, fy;
    int code;
    PrimitiveStatus expected;
};

// Each row changes the valid call (16 x 16 image, whole region, 16 x 16 destination, factors 1)
// so that one rule, or the first of several, decides.
const Call kCalls[] = {
    {"null source", true, false, 16, 16, {0, 0, 16, 16}, 16, 16, 1, 1, 1, kPrimNullPtr},
    {"null destination", false, true, 16, 16, {0, 0, 16, 16}, 16, 16, 1, 1, 1, kPrimNullPtr},
    {"null before every size", true, true, 0, -1, {-1, -1, 0, 0}, 0, 0, 0, 0, 3, kPrimNullPtr},
    {"image width", false, false, 0, 16, {0, 0, 16, 16}, 16, 16, 1, 1, 1, kPrimSizeErr},
    {"image height", false, false, 16, -1, {0, 0, 16, 16}, 16, 16, 1, 1, 1, kPrimSizeErr},
    {"region x negative", false, false, 16, 16, {-1, 0, 16, 16}, 16, 16, 1, 1, 1, kPrimSizeErr},
    {"region height 0", false, false, 16, 16, {0, 0, 16, 0}, 16, 16, 1, 1, 1, kPrimSizeErr},
    {"region x at width", false, false, 16, 16, {16, 0, 4, 4}, 16, 16, 1, 1, 1, kPrimRegionOutside},
    {"region y past height",
     false,
     false,
     16,
     16,
     {0, 20, 4, 4},
     16,
     16,
     1,
     1,
     1,
     kPrimRegionOutside},
    {"outside before destination",
     false,
     false,
     16,
     16,
     {16, 0, 4, 4},
     0,
     16,
     1,
     1,
     1,
     kPrimRegionOutside},
    {"destination width", false, false, 16, 16, {0, 0, 16, 16}, 0, 16, 1, 1, 1, kPrimSizeErr},
    {"destination before factor",
     false,
     false,
     16,
     16,
     {0, 0, 16, 16},
     16,
     -2,
     0,
     1,
     1,
     kPrimSizeErr},
    {"factor zero", false, false, 16, 16, {0, 0, 16, 16}, 16, 16, 0, 1, 1, kPrimResizeFactorErr},
    {"factor negative",
     false,
     false,
     16,
     16,
     {0, 0, 16, 16},
     16,
     16,
     1,
     -1,
     1,
     kPrimResizeFactorErr},
    {"factor NaN", false, false, 16, 16, {0, 0, 16, 16}, 16, 16, kNaN, 1, 1, kPrimResizeFactorErr},
    {"factor before code",
     false,
     false,
     16,
     16,
     {0, 0, 16, 16},
     16,
     16,
     0,
     1,
     3,
     kPrimResizeFactorErr},
    {"code 3", false, false, 16, 16, {0, 0, 16, 16}, 16, 16, 1, 1, 3, kPrimInterpolationErr},
    {"code 8 enlarging",
     false,
     false,
     16,
     16,
     {0, 0, 16, 16},
     16,
     16,
     0.5,
     2.0,
     8,
     kPrimInterpolationErr},
    {"code 8 NaN factor",
     false,
     false,
     16,
     16,
     {0, 0, 16, 16},
     16,
     16,
     0.5,
     kNaN,
     8,
     kPrimResizeFactorErr},
    {"code 8 shrinking", false, false, 16, 16, {0, 0, 16, 16}, 16, 16, 0.5, 0.5, 8, kPrimOk},
    {"below half a pixel",
     false,
     false,
     16,
     16,
     {0, 0, 1, 16},
     16,
     16,
     0.4,
     1,
     1,
     kPrimResizeTooSmall},
    {"area below half a pixel",
     false,
     false,
     16,
     16,
     {0, 0, 16, 1},
     16,
     16,
     1,
     0.4,
     8,
     kPrimResizeTooSmall},
};

TEST(ResizeArguments, StatusesInCheckOrderForEveryFormat) {
    for (const Format format : kFormats)
        for (const Call &call : kCalls) {
            TestImage source(16, 16, format.channels, format.elementSize);
            source.randomise(1);
            TestImage destination(16, 16, format.channels, format.elementSize);
            destination.fill(0x5A);
            const TestImage &before = destination;
            TestImage src = source;
            src.width = call.sourceWidth;
            src.height = call.sourceHeight;
            if (call.nullSource)
                src.bytes = std::vector<std::uint8_t>();
            TestImage dst = destination;
            dst.width = call.destinationWidth;
            dst.height = call.destinationHeight;
            if (call.nullDestination)
                dst.bytes = std::vector<std::uint8_t>();
            const PrimitiveStatus status =
                ResizeImage(src, call.region, dst, call.fx, call.fy, call.code);
            EXPECT_EQ(status, call.expected) << call.name << ", channels " << format.channels;
            if (status != kPrimOk && !call.nullDestination) {
                EXPECT_EQ(dst.bytes, before.bytes) << call.name;
            }
        }
}

TEST(ResizeArguments, CentredEntryChecksDestinationBeforeGeometry) {
    std::uint8_t source[4] = {};
    EXPECT_EQ(
        ippiResizeCenter_8u_C4R(source, 0, 0, 0, -1, -1, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, 3),
        kPrimNullPtr);
    std::uint8_t destination[4] = {};
    EXPECT_EQ(
        ippiResizeCenter_8u_C4R(source, 1, 1, 4, 0, 0, 1, 1, destination, 4, 1, 1, 0, 1, 0, 0, 1),
        kPrimResizeFactorErr);
    EXPECT_EQ(ippiResizeCenter_8u_C4R(nullptr, 1, 1, 4, 0, 0, 1, 1, destination, 4, 1, 1, 1, 1, 0.5,
                                      0.5, 1),
              kPrimNullPtr);
    // A centre that is no finite number places nothing: refused, nothing written.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double centres[][2] = {{nan, 0.5}, {0.5, nan}, {inf, 0.5}, {0.5, -inf}};
    for (const auto &centre : centres) {
        std::uint8_t image[4] = {1, 2, 3, 4};
        std::uint8_t written[4] = {0xA5, 0xA5, 0xA5, 0xA5};
        EXPECT_EQ(ippiResizeCenter_8u_C4R(image, 1, 1, 4, 0, 0, 1, 1, written, 4, 1, 1, 1, 1,
                                          centre[0], centre[1], 1),
                  kPrimResizeFactorErr);
        EXPECT_EQ(written[0], 0xA5);
    }
}

// Counts the written columns and rows of a destination pre-filled with a marker.
std::pair<int, int> writtenSize(const TestImage &destination) {
    int width = 0;
    int height = 0;
    while (width < destination.width && destination.at(width, 0, 0) != 0xA5)
        ++width;
    while (height < destination.height && destination.at(0, height, 0) != 0xA5)
        ++height;
    return {width, height};
}

TEST(ResizeArguments, DestinationSizeRule) {
    struct Case {
        Region region;
        double fx, fy;
        int limitWidth, limitHeight;
        int width, height;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, 0.3, 1.0, 100, 100, 3, 10},    // 10 x 0.3 lies just below 3
        {{0, 0, 1, 10}, 0.6, 1.0, 100, 100, 1, 10},     // half a pixel or more gives one
        {{0, 0, 16, 16}, 1.0, 1.0, 2, 2, 2, 2},         // never more than the caller allows
        {{0, 0, 10, 4}, 1e10, 1e10, 5, 3, 5, 3},        // a huge product keeps the limit
        {{10, 12, 100, 100}, 1.0, 1.0, 100, 100, 6, 4}, // region clipped to the image
    };
    for (const Case &c : cases) {
        TestImage source(16, 16, 1);
        source.fill(7);
        TestImage destination(c.limitWidth + 3, c.limitHeight + 3, 1);
        destination.fill(0xA5);
        const int step = destination.step;
        destination.width = c.limitWidth;
        destination.height = c.limitHeight;
        ASSERT_EQ(ResizeImage(source, c.region, destination, c.fx, c.fy, kResizeNearest), kPrimOk);
        destination.width += 3;
        destination.height += 3;
        destination.step = step;
        EXPECT_EQ(writtenSize(destination), std::make_pair(c.width, c.height))
            << c.region.width << " x " << c.fx;
    }
}

TEST(ResizeArguments, SmallImagesReduceTheInterpolation) {
    struct Case {
        int width, height, code, runsAs;
    };
    const Case cases[] = {
        {7, 9, kResizeLanczos, kResizeCubic},   {9, 7, kResizeLanczos, kResizeCubic},
        {3, 9, kResizeLanczos, kResizeLinear},  {9, 3, kResizeCubic, kResizeLinear},
        {9, 1, kResizeLanczos, kResizeNearest}, {1, 9, kResizeLinear, kResizeNearest},
    };
    for (const Case &c : cases) {
        TestImage source(c.width, c.height, 1);
        source.randomise(3);
        TestImage reduced(c.width * 2, c.height * 2, 1);
        TestImage expected(c.width * 2, c.height * 2, 1);
        ASSERT_EQ(ResizeImage(source, WholeImage(source), reduced, 2.0, 2.0, c.code), kPrimOk);
        ASSERT_EQ(ResizeImage(source, WholeImage(source), expected, 2.0, 2.0, c.runsAs), kPrimOk);
        EXPECT_EQ(reduced.bytes, expected.bytes) << c.width << " x " << c.height;
    }
}

} // namespace
