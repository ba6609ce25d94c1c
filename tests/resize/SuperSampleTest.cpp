#include "tests/resize/ReferenceResize.h"
#include "tests/resize/StbReference.h"

#include <gtest/gtest.h>

namespace {

// The mean of each whole-number block, rounded half up.
TestImage blockMeans(const TestImage &source, int blockX, int blockY) {
    TestImage out(source.width / blockX, source.height / blockY, source.channels,
                  source.elementSize);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < source.channels; ++c) {
                long long sum = 0;
                for (int v = 0; v < blockY; ++v)
                    for (int u = 0; u < blockX; ++u)
                        sum += source.at(x * blockX + u, y * blockY + v, c);
                out.set(x, y, c, static_cast<int>(sum * (1.0 / blockX) * (1.0 / blockY) + 0.5));
            }
    return out;
}

// The covered area of each destination pixel, weighted by coverage, in double.
TestImage areaMeans(const TestImage &source, double fx, double fy, int dw, int dh) {
    TestImage out(dw, dh, source.channels, source.elementSize);
    auto overlap = [](double a0, double a1, int p) {
        return std::max(0.0, std::min(a1, p + 1.0) - std::max(a0, double(p)));
    };
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < source.channels; ++c) {
                double sum = 0.0;
                for (int v = 0; v < source.height; ++v)
                    for (int u = 0; u < source.width; ++u)
                        sum += overlap(x / fx, (x + 1) / fx, u) * overlap(y / fy, (y + 1) / fy, v) *
                               source.at(u, v, c);
                out.set(x, y, c, static_cast<int>(sum * fx * fy + 0.5));
            }
    return out;
}

TEST(ResizeSuperSample, WholeBlocksAverageExactly) {
    for (const Format format : kFormats)
        for (const int block : {1, 2, 4}) {
            TestImage source(24, 16, format.channels, format.elementSize);
            source.randomise(51);
            TestImage ours(24 / block, 16 / block, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, WholeImage(source), ours, 1.0 / block, 1.0 / block,
                                  kResizeSuperSample),
                      kPrimOk);
            EXPECT_EQ(ours.bytes, blockMeans(source, block, block).bytes)
                << format.channels << " channels, block " << block;
        }
}

TEST(ResizeSuperSample, WithinOneOfBoxFilterForWholeRatios) {
    for (const Format format : kFormats) {
        TestImage source(36, 24, format.channels, format.elementSize);
        source.randomise(52);
        TestImage ours(12, 8, format.channels, format.elementSize);
        ASSERT_EQ(
            ResizeImage(source, WholeImage(source), ours, 1.0 / 3, 1.0 / 3, kResizeSuperSample),
            kPrimOk);
        const TestImage theirs =
            StbResize(source, 12, 8, STBIR_FILTER_BOX, 1.0f / 3, 1.0f / 3, 0.0f, 0.0f);
        EXPECT_LE(MaxDifference(ours, theirs), 1) << format.channels << " channels";
    }
}

TEST(ResizeSuperSample, FractionalAreasWeighCutPixels) {
    struct Case {
        double fx, fy;
    };
    for (const Format format : kFormats)
        for (const Case c : {Case{0.4, 1.0}, Case{1.0, 0.4}, Case{0.75, 0.3}, Case{0.45, 0.6}}) {
            TestImage source(20, 20, format.channels, format.elementSize);
            source.randomise(53);
            const int dw = ReferenceSize(20, c.fx, 1000);
            const int dh = ReferenceSize(20, c.fy, 1000);
            TestImage ours(dw, dh, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, WholeImage(source), ours, c.fx, c.fy, kResizeSuperSample),
                      kPrimOk);
            EXPECT_LE(MaxDifference(ours, areaMeans(source, c.fx, c.fy, dw, dh)), 1)
                << format.channels << " channels, " << c.fx << " x " << c.fy;
        }
}

TEST(ResizeSuperSample, TwoAndAHalfColumnsPerPixel) {
    TestImage source(10, 1, 1);
    for (int x = 0; x < 10; ++x)
        source.set(x, 0, 0, 10 * (x + 1));
    TestImage out(4, 1, 1);
    ASSERT_EQ(ResizeImage(source, WholeImage(source), out, 0.4, 1.0, kResizeSuperSample), kPrimOk);
    // (10 + 20 + 15) 0.4, (15 + 40 + 50) 0.4, (60 + 70 + 40) 0.4, (40 + 90 + 100) 0.4
    EXPECT_EQ(out.at(0, 0, 0), 18);
    EXPECT_EQ(out.at(1, 0, 0), 42);
    EXPECT_EQ(out.at(2, 0, 0), 68);
    EXPECT_EQ(out.at(3, 0, 0), 92);
    TestImage block(2, 2, 1);
    block.set(0, 0, 0, 1);
    block.set(1, 0, 0, 2);
    block.set(0, 1, 0, 2);
    block.set(1, 1, 0, 2);
    TestImage one(1, 1, 1);
    ASSERT_EQ(ResizeImage(block, WholeImage(block), one, 0.5, 0.5, kResizeSuperSample), kPrimOk);
    EXPECT_EQ(one.at(0, 0, 0), 2); // 1.75 rounds up
}

// Areas of more than 65537 16-bit pixels overflow a 32-bit sum; the sums are 64-bit.
TEST(ResizeSuperSample, LargeSixteenBitAreasKeepTheirMean) {
    TestImage source(512, 512, 1, 2);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            source.set(x, y, 0, 65535);
    TestImage out(1, 1, 1, 2);
    ASSERT_EQ(
        ResizeImage(source, WholeImage(source), out, 1.0 / 512, 1.0 / 512, kResizeSuperSample),
        kPrimOk);
    EXPECT_EQ(out.at(0, 0, 0), 65535);
}

// A destination pixel granted for half an area (3 x 0.2 = 0.6) covers rows and columns past the
// image; they repeat its last row and column instead of being read.
TEST(ResizeSuperSample, AreasPastTheImageRepeatItsEdge) {
    for (const Format format : kFormats) {
        TestImage source(3, 3, format.channels, format.elementSize);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                for (int c = 0; c < format.channels; ++c)
                    source.set(x, y, c, 200);
        TestImage out(1, 1, format.channels, format.elementSize);
        ASSERT_EQ(ResizeImage(source, WholeImage(source), out, 0.2, 0.2, kResizeSuperSample),
                  kPrimOk);
        EXPECT_EQ(out.at(0, 0, 0), 200);
    }
}

} // namespace
