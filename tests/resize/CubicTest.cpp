#include "resize/ResizeEngine.h"
#include "resize/VectorSupport.h"
#include "tests/resize/ReferenceResize.h"
#include "tests/resize/VectorForms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace resize;

namespace {

// Against the Lagrange cubic evaluated in double per pixel; the kernels keep their horizontal
// rows in single precision, so results may differ by one 8-bit step.
TEST(ResizeCubic, WithinOneOfDoubleReference) {
    const std::vector<ResizeCase> cases = {
        {9, 7, {0, 0, 9, 7}, 2.0, 2.0},      {31, 17, {0, 0, 31, 17}, 0.6, 0.45},
        {20, 20, {3, 5, 11, 9}, 1.7, 0.8},   {20, 20, {0, 0, 20, 20}, 1.0, 1.0},
        {12, 12, {10, 9, 30, 30}, 3.0, 4.0}, {16, 16, {1, 14, 14, 2}, 1.5, 2.5},
    };
    auto reference = [](const TestImage &source, Region r, double fx, double fy, int dw, int dh) {
        return ReferenceSeparable(source, CubicTaps(dw, r.width, fx, r.x, source.width),
                                  CubicTaps(dh, r.height, fy, r.y, source.height));
    };
    ExpectNearReference(kResizeCubic, cases, 31, reference, 1, 4);
}

// Four columns sampled at 0, 0.5, ..., 3 (factor 1.75): overshoot is clamped, the last column is
// the last source pixel exactly and a constant stays constant.
TEST(ResizeCubic, OvershootClampsAndEdgesAreExact) {
    struct Case {
        int samples[4];
        int atMiddle; // at position 1.5
    };
    const Case cases[] = {
        {{0, 255, 255, 0}, 255}, // 286.875
        {{255, 0, 0, 255}, 0},   // -31.875
        {{0, 0, 255, 255}, 128}, // 127.5
        {{0, 10, 20, 30}, 15},   // a ramp stays a ramp
        {{77, 77, 77, 77}, 77},
    };
    for (const Case &c : cases) {
        TestImage source(4, 4, 1);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                source.set(x, y, 0, c.samples[x]);
        TestImage out(7, 4, 1);
        ASSERT_EQ(ResizeImage(source, WholeImage(source), out, 1.75, 1.0, kResizeCubic), kPrimOk);
        EXPECT_EQ(out.at(3, 1, 0), c.atMiddle);
        EXPECT_EQ(out.at(0, 2, 0), c.samples[0]);
        EXPECT_EQ(out.at(6, 2, 0), c.samples[3]);
    }
}

// The vector forms must give the scalar kernel's results bit for bit: every format, up and down,
// regions off the image's corner and widths that leave a partial group of four and of eight.
TEST(ResizeCubic, VectorFormsEqualScalarForms) {
    if (VectorWidths().empty())
        GTEST_SKIP() << "no AVX2";
    unsigned seed = 7;
    for (const Format format : kFormats)
        for (const VectorCase &c : kVectorCases) {
            // Row padding keeps 16-bit rows on whole elements, as the engine requires.
            TestImage source(c.width, c.height, format.channels, format.elementSize,
                             3 * format.elementSize);
            source.randomise(++seed);
            const int dw = int(c.region.width * c.fx), dh = int(c.region.height * c.fy);
            ExpectVectorsEqualScalar(
                TestImage(dw, dh, format.channels, format.elementSize),
                [&](TestImage &out) {
                    return ResizeImage(source, c.region, out, c.fx, c.fy, kResizeCubic);
                },
                std::to_string(format.channels) + " channels, " +
                    std::to_string(format.elementSize) + " bytes, " + std::to_string(dw) + "x" +
                    std::to_string(dh));
        }
}

// Float images, and three channels in four-element pixels, reach the kernels only through the
// engine: there too the vector forms give the scalar results bit for bit. Floats of both signs
// spread over many binary orders, so that a sum formed in another order rounds differently.
TEST(ResizeCubic, VectorFormsEqualScalarFormsThroughTheEngine) {
    if (VectorWidths().empty())
        GTEST_SKIP() << "no AVX2";
    ExpectEngineVectorsEqualScalar(kResizeCubic, kEngineLayouts, 5, 11);
}

} // namespace
