#pragma once

// Comparing the kernels' vector forms with their scalar forms, bit for bit.

#include "resize/ResizeEngine.h"
#include "resize/VectorSupport.h"
#include "tests/resize/TestImage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// Sizes, regions off the image's corner and factors for comparing the vector and scalar forms:
// widths leave partial groups of four and of eight.
struct VectorCase {
    int width, height;
    Region region;
    double fx, fy;
};
inline constexpr VectorCase kVectorCases[] = {
    {37, 29, {0, 0, 37, 29}, 1.9, 2.3},  {64, 48, {3, 2, 50, 40}, 0.7, 0.55},
    {23, 31, {1, 4, 19, 22}, 3.1, 1.0},  {40, 40, {0, 0, 40, 40}, 1.0, 0.9},
    {21, 9, {0, 0, 21, 9}, 1.3, 9.5}, // more rows share a window than one combine call takes
    {90, 12, {2, 1, 85, 10}, 0.35, 1.6},
};

// The vector widths this processor runs, narrowest first.
inline std::vector<resize::ResizeVectorWidth> VectorWidths() {
    using resize::ResizeVectorWidth;
    std::vector<ResizeVectorWidth> widths;
    for (const ResizeVectorWidth width : {ResizeVectorWidth::kFour, ResizeVectorWidth::kEight}) {
        resize::LimitResizeVectors(width);
        if (resize::ResizeVectors() == width)
            widths.push_back(width);
    }
    resize::LimitResizeVectors(ResizeVectorWidth::kEight);
    return widths;
}

// Runs resize() with the scalar forms into `scalar`, then with each vector width into a copy of
// the destination as it was before, and expects every result to equal the scalar one bit for bit.
template <class Resize>
void ExpectVectorsEqualScalar(const TestImage &destination, Resize &&resize,
                              const std::string &what) {
    using resize::ResizeVectorWidth;
    TestImage scalar = destination;
    resize::LimitResizeVectors(ResizeVectorWidth::kNone);
    ASSERT_EQ(resize(scalar), kPrimOk);
    for (const ResizeVectorWidth width : VectorWidths()) {
        TestImage vector = destination;
        resize::LimitResizeVectors(width);
        const PrimitiveStatus status = resize(vector);
        resize::LimitResizeVectors(ResizeVectorWidth::kEight);
        ASSERT_EQ(status, kPrimOk);
        EXPECT_EQ(vector.bytes, scalar.bytes)
            << what << ", " << static_cast<int>(width) << " lanes";
    }
    resize::LimitResizeVectors(ResizeVectorWidth::kEight);
}

// Pixels of pixelElements elements of elementSize bytes of which `channels` are resized (three
// of four: the fourth is left alone), as the engine takes them.
struct EngineLayout {
    int elementSize, pixelElements, channels;
};

// Every engine layout the comparison covers: float one, three and four channels, three of four,
// the integer formats of the entry points, and 16-bit pixels of several channels.
inline constexpr EngineLayout kEngineLayouts[] = {
    {4, 1, 1}, {4, 3, 3}, {4, 4, 4}, {4, 4, 3}, {1, 4, 3}, {1, 1, 1},
    {1, 3, 3}, {1, 4, 4}, {2, 1, 1}, {2, 4, 4}, {2, 4, 3},
};

// A source of the layout with rows padded by three elements. Floats take both signs over many
// binary orders, so that a sum formed in another order rounds differently.
inline TestImage RandomSource(const EngineLayout &layout, int width, int height,
                              std::mt19937 &random) {
    const int size = layout.elementSize, elements = layout.pixelElements;
    TestImage source(width, height, elements, size, 3 * size);
    for (int y = 0; y < height; ++y)
        for (int k = 0; k < width * elements; ++k)
            if (size == 4)
                source.row<float>(y)[k] =
                    std::ldexp(float(int(random() % 2001) - 1000), int(random() % 41) - 20);
            else if (size == 2)
                source.row<std::uint16_t>(y)[k] = static_cast<std::uint16_t>(random());
            else
                source.row(y)[k] = static_cast<std::uint8_t>(random());
    return source;
}

// Resizes every vector case of every layout through the engine with the interpolation, and
// expects each vector width to give the scalar forms' bytes.
inline void ExpectEngineVectorsEqualScalar(int interpolation, const EngineLayout *layouts,
                                           int layoutCount, unsigned seed) {
    std::mt19937 random(seed);
    for (int l = 0; l < layoutCount; ++l) {
        const EngineLayout layout = layouts[l];
        for (const VectorCase &c : kVectorCases) {
            const TestImage source = RandomSource(layout, c.width, c.height, random);
            const int dw = int(c.region.width * c.fx), dh = int(c.region.height * c.fy);
            ExpectVectorsEqualScalar(
                TestImage(dw, dh, layout.pixelElements, layout.elementSize),
                [&](TestImage &out) {
                    resize::ResizeRequest r = EngineRequest(source, out, c.fx, c.fy, interpolation);
                    r.regionX = c.region.x;
                    r.regionY = c.region.y;
                    r.regionWidth = c.region.width;
                    r.regionHeight = c.region.height;
                    r.channelCount = layout.channels;
                    return resize::ResizeEngine(r);
                },
                std::to_string(layout.channels) + " of " + std::to_string(layout.pixelElements) +
                    " elements, " + std::to_string(layout.elementSize) + " bytes, " +
                    std::to_string(dw) + "x" + std::to_string(dh));
        }
    }
}
