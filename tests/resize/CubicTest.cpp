#include "resize/ResizeEngine.h"
#include "resize/VectorSupport.h"
#include "tests/resize/ReferenceResize.h"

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

// Sizes, regions off the image's corner and factors for comparing the vector and scalar forms:
// widths leave partial groups of four and of eight.
struct VectorCase {
    int width, height;
    Region region;
    double fx, fy;
};
constexpr VectorCase kVectorCases[] = {
    {37, 29, {0, 0, 37, 29}, 1.9, 2.3},  {64, 48, {3, 2, 50, 40}, 0.7, 0.55},
    {23, 31, {1, 4, 19, 22}, 3.1, 1.0},  {40, 40, {0, 0, 40, 40}, 1.0, 0.9},
    {21, 9, {0, 0, 21, 9}, 1.3, 9.5}, // more rows share a window than one combine call takes
    {90, 12, {2, 1, 85, 10}, 0.35, 1.6},
};

// The vector widths this processor runs, narrowest first.
std::vector<ResizeVectorWidth> vectorWidths() {
    std::vector<ResizeVectorWidth> widths;
    for (const ResizeVectorWidth width : {ResizeVectorWidth::kFour, ResizeVectorWidth::kEight}) {
        LimitResizeVectors(width);
        if (ResizeVectors() == width)
            widths.push_back(width);
    }
    return widths;
}

// Runs resize() with the scalar forms into `scalar`, then with each vector width into a copy of
// the destination as it was before, and expects every result to equal the scalar one bit for bit.
template <class Resize>
void expectVectorsEqualScalar(const TestImage &destination, Resize &&resize,
                              const std::string &what) {
    TestImage scalar = destination;
    LimitResizeVectors(ResizeVectorWidth::kNone);
    ASSERT_EQ(resize(scalar), kPrimOk);
    for (const ResizeVectorWidth width : vectorWidths()) {
        TestImage vector = destination;
        LimitResizeVectors(width);
        const PrimitiveStatus status = resize(vector);
        ASSERT_EQ(status, kPrimOk);
        EXPECT_EQ(vector.bytes, scalar.bytes)
            << what << ", " << static_cast<int>(width) << " lanes";
    }
    LimitResizeVectors(ResizeVectorWidth::kEight);
}

// The vector forms must give the scalar kernel's results bit for bit: every format, up and down,
// regions off the image's corner and widths that leave a partial group of four and of eight.
TEST(ResizeCubic, VectorFormsEqualScalarForms) {
    if (vectorWidths().empty())
        GTEST_SKIP() << "no AVX2";
    unsigned seed = 7;
    for (const Format format : kFormats)
        for (const VectorCase &c : kVectorCases) {
            // Row padding keeps 16-bit rows on whole elements, as the engine requires.
            TestImage source(c.width, c.height, format.channels, format.elementSize,
                             3 * format.elementSize);
            source.randomise(++seed);
            const int dw = int(c.region.width * c.fx), dh = int(c.region.height * c.fy);
            expectVectorsEqualScalar(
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
    if (vectorWidths().empty())
        GTEST_SKIP() << "no AVX2";
    struct Layout {
        int elementSize, pixelElements, channels;
    };
    constexpr Layout kLayouts[] = {{4, 1, 1}, {4, 3, 3}, {4, 4, 4}, {4, 4, 3}, {1, 4, 3}};
    std::mt19937 random(11);
    for (const Layout layout : kLayouts)
        for (const VectorCase &c : kVectorCases) {
            const int size = layout.elementSize, elements = layout.pixelElements;
            TestImage source(c.width, c.height, elements, size, 3 * size);
            for (int y = 0; y < c.height; ++y)
                for (int k = 0; k < c.width * elements; ++k)
                    if (size == 4)
                        source.row<float>(y)[k] =
                            std::ldexp(float(int(random() % 2001) - 1000), int(random() % 41) - 20);
                    else
                        source.row(y)[k] = static_cast<std::uint8_t>(random());
            const int dw = int(c.region.width * c.fx), dh = int(c.region.height * c.fy);
            expectVectorsEqualScalar(
                TestImage(dw, dh, elements, size),
                [&](TestImage &out) {
                    ResizeRequest r = EngineRequest(source, out, c.fx, c.fy, kResizeCubic);
                    r.regionX = c.region.x;
                    r.regionY = c.region.y;
                    r.regionWidth = c.region.width;
                    r.regionHeight = c.region.height;
                    r.channelCount = layout.channels;
                    return ResizeEngine(r);
                },
                std::to_string(layout.channels) + " of " + std::to_string(elements) +
                    " elements, " + std::to_string(size) + " bytes, " + std::to_string(dw) + "x" +
                    std::to_string(dh));
        }
}

} // namespace
