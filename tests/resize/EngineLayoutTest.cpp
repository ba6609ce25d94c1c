#include "resize/ResizeEngine.h"
#include "resize/SuperSample.h"
#include "tests/resize/ReferenceResize.h"

#include <gtest/gtest.h>
#include <memory>

using namespace resize;

namespace {

constexpr int kEveryCode[] = {kResizeNearest, kResizeLinear, kResizeCubic, kResizeLanczos,
                              kResizeSuperSample};

PrimitiveStatus run(const ResizeRequest &r) {
    return r.interpolation == kResizeSuperSample ? ResizeSuperSample(r) : ResizeEngine(r);
}

// Row padding changes nothing in the pixels and is never written.
TEST(ResizeLayout, PaddedRowsGiveTheSamePixels) {
    for (const Format format : kFormats)
        for (const int code : kEveryCode) {
            TestImage packed(19, 13, format.channels, format.elementSize);
            packed.randomise(71);
            TestImage padded(19, 13, format.channels, format.elementSize, 6);
            padded.randomise(72);
            for (int y = 0; y < 13; ++y)
                std::memcpy(padded.row(y), packed.row(y),
                            19 * format.channels * format.elementSize);
            TestImage expected(9, 6, format.channels, format.elementSize);
            TestImage out(9, 6, format.channels, format.elementSize, 10);
            out.fill(0xC3);
            ASSERT_EQ(ResizeImage(packed, WholeImage(packed), expected, 0.5, 0.5, code), kPrimOk);
            ASSERT_EQ(ResizeImage(padded, WholeImage(padded), out, 0.5, 0.5, code), kPrimOk);
            EXPECT_EQ(MaxDifference(out, expected), 0) << code << ", " << format.channels;
            for (int y = 0; y + 1 < out.height; ++y)
                for (int b = 9 * format.channels * format.elementSize; b < out.step; ++b)
                    EXPECT_EQ(out.row(y)[b], 0xC3);
        }
}

// Factor 1.0 copies the region exactly with every interpolation, including a region inside a
// larger image whose neighbours the kernels read.
TEST(ResizeLayout, FactorOneCopiesTheRegion) {
    for (const Format format : kFormats)
        for (const int code : kEveryCode)
            for (const Region region : {Region{0, 0, 14, 11}, Region{3, 2, 9, 8}}) {
                TestImage source(14, 11, format.channels, format.elementSize);
                source.randomise(82);
                TestImage out(region.width, region.height, format.channels, format.elementSize);
                ASSERT_EQ(ResizeImage(source, region, out, 1.0, 1.0, code), kPrimOk);
                for (int y = 0; y < region.height; ++y)
                    for (int x = 0; x < region.width; ++x)
                        for (int c = 0; c < format.channels; ++c)
                            ASSERT_EQ(out.at(x, y, c), source.at(region.x + x, region.y + y, c))
                                << code << ", " << format.channels << " channels";
            }
}

// Rows stored bottom-up: the first row pointer with a negative step.
TEST(ResizeLayout, NegativeSourceStepReadsRowsBottomUp) {
    for (const int code : kEveryCode) {
        TestImage source(17, 11, 3);
        source.randomise(73);
        TestImage flipped(17, 11, 3);
        for (int y = 0; y < 11; ++y)
            std::memcpy(flipped.row(10 - y), source.row(y), 17 * 3);
        TestImage expected(12, 7, 3);
        TestImage out(12, 7, 3);
        ResizeRequest r = EngineRequest(source, expected, 0.7, 0.65, code);
        ASSERT_EQ(run(r), kPrimOk);
        r = EngineRequest(flipped, out, 0.7, 0.65, code);
        r.source = flipped.row(10);
        r.sourceStep = -flipped.step;
        ASSERT_EQ(run(r), kPrimOk);
        EXPECT_EQ(out.bytes, expected.bytes) << code;
    }
}

// Three channels resized in four-element pixels: the fourth element keeps its value and the
// others match the packed three-channel result.
TEST(ResizeLayout, ThreeChannelsInFourElementPixels) {
    for (const int code : kEveryCode) {
        TestImage packed(15, 12, 3);
        packed.randomise(74);
        TestImage wide(15, 12, 4);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 15; ++x)
                for (int c = 0; c < 3; ++c)
                    wide.set(x, y, c, packed.at(x, y, c));
        TestImage expected(10, 8, 3);
        TestImage out(10, 8, 4);
        out.fill(0x3C);
        ASSERT_EQ(ResizeImage(packed, WholeImage(packed), expected, 0.7, 0.7, code), kPrimOk);
        ResizeRequest r = EngineRequest(wide, out, 0.7, 0.7, code);
        r.channelCount = 3;
        ASSERT_EQ(run(r), kPrimOk);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(out.at(x, y, c), expected.at(x, y, c)) << code;
                EXPECT_EQ(out.at(x, y, 3), 0x3C) << code;
            }
    }
}

// Separate planes resize like one-channel images, one at a time.
TEST(ResizeLayout, PlanarImagesResizeEachPlane) {
    for (const int code : kEveryCode) {
        TestImage planes[3] = {TestImage(14, 10, 1), TestImage(14, 10, 1), TestImage(14, 10, 1)};
        TestImage outs[3] = {TestImage(7, 5, 1), TestImage(7, 5, 1), TestImage(7, 5, 1)};
        const std::uint8_t *sources[3];
        void *destinations[3];
        for (int p = 0; p < 3; ++p) {
            planes[p].randomise(75 + p);
            sources[p] = planes[p].bytes.data();
            destinations[p] = outs[p].bytes.data();
        }
        ResizeRequest r = EngineRequest(planes[0], outs[0], 0.5, 0.5, code);
        r.source = sources;
        r.destination = destinations;
        r.planar = true;
        r.channelCount = 3;
        ASSERT_EQ(run(r), kPrimOk);
        for (int p = 0; p < 3; ++p) {
            TestImage expected(7, 5, 1);
            ASSERT_EQ(ResizeImage(planes[p], WholeImage(planes[p]), expected, 0.5, 0.5, code),
                      kPrimOk);
            EXPECT_EQ(outs[p].bytes, expected.bytes) << code << " plane " << p;
        }
    }
}

// Float images follow the same sampling; they are stored unrounded and unclamped, so clamped
// they lie within rounding of the 8-bit results.
TEST(ResizeLayout, FloatElements) {
    for (const int code : kEveryCode) {
        TestImage bytes(16, 12, 4);
        bytes.randomise(78);
        TestImage floats(16, 12, 4, 4);
        for (int y = 0; y < 12; ++y)
            for (int k = 0; k < 16 * 4; ++k)
                floats.row<float>(y)[k] = bytes.row(y)[k];
        TestImage expected(8, 6, 4);
        TestImage out(8, 6, 4, 4);
        ASSERT_EQ(ResizeImage(bytes, WholeImage(bytes), expected, 0.5, 0.5, code), kPrimOk);
        ASSERT_EQ(run(EngineRequest(floats, out, 0.5, 0.5, code)), kPrimOk);
        for (int y = 0; y < 6; ++y)
            for (int k = 0; k < 8 * 4; ++k)
                EXPECT_NEAR(std::clamp(out.row<float>(y)[k], 0.0f, 255.0f), expected.row(y)[k], 1.0)
                    << code;
    }
}

// The other size rule reads factors as source steps: step 2.0 samples like ratio 0.5.
TEST(ResizeLayout, SourceStepSizeRule) {
    TestImage source(20, 14, 1);
    source.randomise(79);
    TestImage expected(10, 7, 1);
    TestImage out(10, 7, 1);
    ASSERT_EQ(ResizeImage(source, WholeImage(source), expected, 0.5, 0.5, kResizeNearest), kPrimOk);
    ResizeRequest r = EngineRequest(source, out, 2.0, 2.0, kResizeNearest);
    r.sizeRule = ResizeSizeRule::kSourceStep;
    ASSERT_EQ(ResizeEngine(r), kPrimOk);
    EXPECT_EQ(out.bytes, expected.bytes);
}

// Channels never mix: every channel of a four-channel image (whose 8-bit Lanczos path runs the
// vector forms where the processor has them) equals that channel resized alone.
TEST(ResizeLayout, ChannelsResizeLikeSeparateImages) {
    for (const int code : kEveryCode)
        for (const double factor : {0.5, 1.7}) {
            TestImage source(37, 21, 4);
            source.randomise(81);
            const int dw = ReferenceSize(37, factor, 1000);
            const int dh = ReferenceSize(21, factor, 1000);
            if (code == kResizeSuperSample && factor > 1.0)
                continue;
            TestImage out(dw, dh, 4);
            ASSERT_EQ(ResizeImage(source, WholeImage(source), out, factor, factor, code), kPrimOk);
            for (int c = 0; c < 4; ++c) {
                TestImage channel(37, 21, 1);
                for (int y = 0; y < 21; ++y)
                    for (int x = 0; x < 37; ++x)
                        channel.set(x, y, 0, source.at(x, y, c));
                TestImage alone(dw, dh, 1);
                ASSERT_EQ(ResizeImage(channel, WholeImage(channel), alone, factor, factor, code),
                          kPrimOk);
                for (int y = 0; y < dh; ++y)
                    for (int x = 0; x < dw; ++x)
                        ASSERT_EQ(out.at(x, y, c), alone.at(x, y, 0))
                            << code << " x " << factor << " at " << x << "," << y << "," << c;
            }
        }
}

// A destination so wide that the cubic work rows exceed the allocator's 32-bit limit, after the
// tables were allocated: -9, nothing written, nothing leaked.
TEST(ResizeLayout, FailedWorkRowAllocationReportsNoMemory) {
    TestImage source(34, 9, 4);
    source.randomise(80);
    constexpr std::int32_t kWidth = 34000000;
    // Never touched: the call must fail before writing.
    const std::unique_ptr<std::uint8_t[]> destination(new std::uint8_t[std::size_t{kWidth} * 4]);
    EXPECT_EQ(ippiResize_8u_C4R(source.bytes.data(), 34, 9, source.step, 0, 0, 34, 9,
                                destination.get(), kWidth * 4, kWidth, 1, 1e6, 0.1, kResizeCubic),
              kPrimNoMemory);
}

// The argument-list forms put every argument in its place: the same call as a request gives the
// same pixels. An element type that no kernel reads is refused by the engine and left alone by
// area averaging; neither writes anything.
TEST(ResizeLayout, ArgumentListsMatchRequests) {
    TestImage source(20, 16, 4);
    source.randomise(71);
    TestImage byList(9, 7, 4);
    byList.fill(0x33);
    TestImage byRequest = byList;
    const TestImage untouched = byList;

    ResizeRequest r = EngineRequest(source, byRequest, 1.5, 1.25, kResizeCubic);
    r.regionX = 2;
    r.regionY = 3;
    r.regionWidth = 12;
    r.regionHeight = 10;
    r.shiftX = 0.25;
    r.shiftY = 0.5;
    r.channelCount = 3;
    r.sizeRule = ResizeSizeRule::kSourceStep;
    ASSERT_EQ(ResizeEngine(r), kPrimOk);
    auto engine = [&](std::int32_t element) {
        return ResizeEngine(source.bytes.data(), 20, 16, source.step, 2, 3, 12, 10,
                            byList.bytes.data(), byList.step, 9, 7, 1.5, 1.25, 0.25, 0.5, 4, 3,
                            element, 0, kResizeCubic, 0);
    };
    EXPECT_EQ(engine(3), kPrimSizeErr);
    EXPECT_EQ(byList.bytes, untouched.bytes);
    ASSERT_EQ(engine(0), kPrimOk);
    EXPECT_EQ(byList.bytes, byRequest.bytes);

    byList.fill(0x33);
    byRequest.fill(0x33);
    r = EngineRequest(source, byRequest, 0.5, 0.4, kResizeSuperSample);
    r.regionX = 1;
    r.regionY = 2;
    r.regionWidth = 18;
    r.regionHeight = 14;
    r.channelCount = 3;
    ASSERT_EQ(ResizeSuperSample(r), kPrimOk);
    auto area = [&](std::int32_t element) {
        return ResizeSuperSample(source.bytes.data(), 20, 16, source.step, 1, 2, 18, 14,
                                 byList.bytes.data(), byList.step, 9, 7, 0.5, 0.4, 4, 3, element,
                                 0);
    };
    EXPECT_EQ(area(-1), kPrimOk);
    EXPECT_EQ(byList.bytes, untouched.bytes);
    ASSERT_EQ(area(0), kPrimOk);
    EXPECT_EQ(byList.bytes, byRequest.bytes);
}

} // namespace
