#include "tests/resize/ReferenceResize.h"
#include "tests/resize/VectorForms.h"

#include <gtest/gtest.h>
#include <vips/vips.h>

namespace {

class ResizeNearest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(VIPS_INIT("test_resize"), 0);
        vips_concurrency_set(1);
    }

    // The packed pixels of a vips image, in the format of `like`.
    static TestImage fromVips(VipsImage *image, const TestImage &like) {
        TestImage out(vips_image_get_width(image), vips_image_get_height(image), like.channels,
                      like.elementSize);
        std::size_t size = 0;
        void *memory = vips_image_write_to_memory(image, &size);
        EXPECT_EQ(size, out.bytes.size());
        std::memcpy(out.bytes.data(), memory, std::min(size, out.bytes.size()));
        g_free(memory);
        return out;
    }

    static VipsImage *toVips(const TestImage &image) {
        return vips_image_new_from_memory(
            image.bytes.data(), image.bytes.size(), image.width, image.height, image.channels,
            image.elementSize == 1 ? VIPS_FORMAT_UCHAR : VIPS_FORMAT_USHORT);
    }
};

// Integer enlargements repeat each pixel factor times, as zooming does.
TEST_F(ResizeNearest, IntegerUpscaleEqualsZoom) {
    for (const Format format : kFormats)
        for (const int factor : {2, 3}) {
            TestImage source(13, 7, format.channels, format.elementSize);
            source.randomise(11);
            TestImage ours(13 * factor, 7 * factor, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, WholeImage(source), ours, factor, factor, kResizeNearest),
                      kPrimOk);
            VipsImage *in = toVips(source);
            VipsImage *zoomed = nullptr;
            ASSERT_EQ(vips_zoom(in, &zoomed, factor, factor, nullptr), 0);
            EXPECT_EQ(ours.bytes, fromVips(zoomed, ours).bytes)
                << format.channels << " channels, factor " << factor;
            g_object_unref(zoomed);
            g_object_unref(in);
        }
}

// Integer reductions sample the middle of each block: pixel k div 2 of every block of k, as
// subsampling does on an image shifted by that much.
TEST_F(ResizeNearest, IntegerDownscaleEqualsSubsample) {
    for (const Format format : kFormats)
        for (const int factor : {2, 4}) {
            // The region leaves room right of and below it for the shifted subsampling.
            TestImage source(44, 28, format.channels, format.elementSize);
            source.randomise(12);
            TestImage ours(40 / factor, 24 / factor, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, {0, 0, 40, 24}, ours, 1.0 / factor, 1.0 / factor,
                                  kResizeNearest),
                      kPrimOk);
            VipsImage *in = toVips(source);
            VipsImage *cropped = nullptr;
            VipsImage *sampled = nullptr;
            const int offset = factor / 2;
            ASSERT_EQ(vips_crop(in, &cropped, offset, offset, 40, 24, nullptr), 0);
            ASSERT_EQ(vips_subsample(cropped, &sampled, factor, factor, nullptr), 0);
            EXPECT_EQ(ours.bytes, fromVips(sampled, ours).bytes)
                << format.channels << " channels, factor " << factor;
            g_object_unref(sampled);
            g_object_unref(cropped);
            g_object_unref(in);
        }
}

TEST_F(ResizeNearest, FractionalFactorsAndInnerRegions) {
    struct Case {
        Region region;
        double fx, fy;
    };
    const Case cases[] = {
        {{0, 0, 30, 20}, 0.7, 1.3},
        {{5, 3, 17, 11}, 1.9, 0.45},
        {{29, 19, 1, 1}, 3.0, 2.0},
    };
    for (const Format format : kFormats)
        for (const Case &c : cases) {
            TestImage source(30, 20, format.channels, format.elementSize);
            source.randomise(13);
            const int dw = ReferenceSize(c.region.width, c.fx, 1000);
            const int dh = ReferenceSize(c.region.height, c.fy, 1000);
            TestImage ours(dw, dh, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, c.region, ours, c.fx, c.fy, kResizeNearest), kPrimOk);
            EXPECT_EQ(ours.bytes, ReferenceNearest(source, c.region, c.fx, c.fy, dw, dh).bytes)
                << c.fx << " x " << c.fy;
        }
}

// Steps are not checked: a destination step below a row overlaps the rows, which then end as
// if written one after another, each whole, in order; repeated rows are not copied over each
// other (an overlapping copy is undefined).
TEST(ResizeNearestSteps, OverlappingDestinationRowsAreWrittenInOrder) {
    // Rows of several 64-byte blocks, which vector forms write block by block.
    TestImage source(20, 2, 4, 1);
    source.randomise(17);
    constexpr int dw = 40, dh = 8; // twice as wide, four times as tall: rows repeat
    const TestImage rows = ReferenceNearest(source, WholeImage(source), 2.0, 4.0, dw, dh);
    const int rowBytes = dw * 4;
    for (const int step : {4, 68, rowBytes - 4, rowBytes}) {
        SCOPED_TRACE(step);
        const std::size_t size = std::size_t((dh - 1) * step + rowBytes);
        std::vector<std::uint8_t> ours(size, 0xAB), expected(size, 0xAB);
        for (int r = 0; r < dh; ++r)
            std::copy_n(rows.bytes.begin() + r * rowBytes, rowBytes, expected.begin() + r * step);
        ASSERT_EQ(kPrimOk, ippiResize_8u_C4R(source.bytes.data(), 20, 2, 20 * 4, 0, 0, 20, 2,
                                             ours.data(), step, dw, dh, 2.0, 4.0, kResizeNearest));
        EXPECT_EQ(expected, ours);
    }
}

// Rows built by byte shuffles equal the pixel-by-pixel copies in every layout, enlarged and
// shrunk, with odd widths whose last block is partial and regions at and off the image's edges.
TEST(ResizeNearestVectors, EqualScalarForms) {
    if (VectorWidths().empty())
        GTEST_SKIP() << "no vector forms";
    ExpectEngineVectorsEqualScalar(kResizeNearest, kEngineLayouts, std::size(kEngineLayouts), 5);
}

} // namespace
