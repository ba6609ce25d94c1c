#include "resize/CenterGeometry.h"
#include "tests/resize/ReferenceResize.h"

#include <gtest/gtest.h>

using namespace resize;

namespace {

TEST(ResizeCenterGeometry, PlacesTheScaledRegionAboutTheCentre) {
    struct Case {
        double factor, centreX;
        ResizeRect rectangle, region;
        double shiftX;
    };
    // Source 100 x 100, the whole image, destination 100 x 100, centre y 50.
    const Case cases[] = {
        {1.0, 50.0, {0, 0, 100, 100}, {0, 0, 100, 100}, 0.0},
        {2.0, 50.0, {0, 0, 100, 100}, {25, 25, 75, 75}, 0.0},
        {0.5, 50.0, {25, 25, 50, 50}, {0, 0, 100, 100}, 0.0},
        {2.0, 50.3, {0, 0, 100, 100}, {25, 25, 76, 75}, 0.3},
    };
    for (const Case &c : cases) {
        ResizeRect rectangle;
        ResizeRect region;
        double shiftX = -1;
        double shiftY = -1;
        ASSERT_EQ(ResizeCenterGeometry(100, 100, 0, 0, 100, 100, 100, 100, c.factor, c.factor,
                                       c.centreX, 50.0, &rectangle, &region, &shiftX, &shiftY),
                  kPrimOk);
        EXPECT_EQ(rectangle.x, c.rectangle.x);
        EXPECT_EQ(rectangle.y, c.rectangle.y);
        EXPECT_EQ(rectangle.width, c.rectangle.width);
        EXPECT_EQ(rectangle.height, c.rectangle.height);
        EXPECT_EQ(region.x, c.region.x);
        EXPECT_EQ(region.y, c.region.y);
        EXPECT_EQ(region.width, c.region.width);
        EXPECT_EQ(region.height, c.region.height);
        EXPECT_NEAR(shiftX, c.shiftX, 1e-9);
        EXPECT_EQ(shiftY, 0.0);
    }
}

TEST(ResizeCenterGeometry, ChecksArgumentsBeforeResultPointers) {
    ResizeRect rectangle;
    double shift = 0;
    EXPECT_EQ(ResizeCenterGeometry(0, 10, 0, 0, 1, 1, 10, 10, 1, 1, 0, 0, nullptr, nullptr, nullptr,
                                   nullptr),
              kPrimSizeErr);
    EXPECT_EQ(ResizeCenterGeometry(10, 10, 10, 0, 1, 1, 10, 10, 1, 1, 0, 0, nullptr, nullptr,
                                   nullptr, nullptr),
              kPrimRegionOutside);
    EXPECT_EQ(ResizeCenterGeometry(10, 10, 10, 0, 1, 1, 0, 10, 1, 1, 0, 0, nullptr, nullptr,
                                   nullptr, nullptr),
              kPrimRegionOutside);
    EXPECT_EQ(ResizeCenterGeometry(10, 10, 0, 0, 1, 1, 10, 0, 0, 1, 0, 0, nullptr, nullptr, nullptr,
                                   nullptr),
              kPrimSizeErr);
    EXPECT_EQ(ResizeCenterGeometry(10, 10, 0, 0, 1, 1, 10, 10, 1, 0, 0, 0, nullptr, nullptr,
                                   nullptr, nullptr),
              kPrimResizeFactorErr);
    EXPECT_EQ(ResizeCenterGeometry(10, 10, 0, 0, 1, 1, 10, 10, 1, 1, 0, 0, &rectangle, &rectangle,
                                   &shift, nullptr),
              kPrimNullPtr);
}

PrimitiveStatus resizeCentred(const TestImage &source, Region region, TestImage &destination,
                              double factor, double centreX, double centreY, int code) {
    return ippiResizeCenter_8u_C4R(source.bytes.data(), source.width, source.height, source.step,
                                   region.x, region.y, region.width, region.height,
                                   destination.bytes.data(), destination.step, destination.width,
                                   destination.height, factor, factor, centreX, centreY, code);
}

// A half-pixel shift on a region that ends at the image's right edge makes nearest neighbour
// sample one column past the image; it takes the last column instead.
TEST(ResizeCentred, NearestAtTheImageEdgeStaysInside) {
    TestImage source(10, 10, 4);
    source.randomise(61);
    TestImage destination(100, 100, 4);
    destination.fill(0xA5);
    ASSERT_EQ(resizeCentred(source, {2, 0, 8, 10}, destination, 1.0, 2.5, 5.0, kResizeNearest),
              kPrimOk);
    // Rectangle (50, 45, 8 wide after the size rule, 10 high) samples columns 3 ... 10 of 10.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(destination.at(50 + x, 45 + y, c), source.at(std::min(3 + x, 9), y, c));
    EXPECT_EQ(destination.at(49, 45, 0), 0xA5);
    EXPECT_EQ(destination.at(58, 45, 0), 0xA5);
    EXPECT_EQ(destination.at(50, 44, 0), 0xA5);
    EXPECT_EQ(destination.at(50, 55, 0), 0xA5);
}

// Every interpolation, centres near each edge and corner, buffers of exactly the image's size:
// nothing is read or written outside them.
TEST(ResizeCentred, EveryInterpolationNearTheEdges) {
    TestImage source(16, 12, 4);
    source.randomise(62);
    const double centres[][2] = {{0.5, 0.5}, {15.5, 11.5}, {15.9, 0.2}, {0.1, 11.9}, {8.3, 6.7}};
    for (const int code :
         {kResizeNearest, kResizeLinear, kResizeCubic, kResizeLanczos, kResizeSuperSample})
        for (const double factor : {0.5, 1.0, 1.5, 3.0})
            for (const auto &centre : centres) {
                TestImage destination(20, 18, 4);
                const PrimitiveStatus status = resizeCentred(source, {0, 0, 16, 12}, destination,
                                                             factor, centre[0], centre[1], code);
                const bool areaTooLarge = code == kResizeSuperSample && factor > 1.0;
                EXPECT_EQ(status, areaTooLarge ? kPrimInterpolationErr : kPrimOk)
                    << code << " " << factor << " " << centre[0] << "," << centre[1];
            }
}

} // namespace
