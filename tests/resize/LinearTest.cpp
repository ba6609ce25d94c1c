#include "tests/resize/ReferenceResize.h"
#include "tests/resize/StbReference.h"
#include "tests/resize/VectorForms.h"

#include <gtest/gtest.h>

namespace {

TEST(ResizeLinear, EqualsFixedPointReference) {
    const std::vector<ResizeCase> cases = {
        {9, 7, {0, 0, 9, 7}, 2.0, 2.0},       {31, 17, {0, 0, 31, 17}, 0.6, 0.45},
        {20, 20, {3, 5, 11, 9}, 1.7, 0.8},    {20, 20, {0, 0, 20, 20}, 1.0, 1.0},
        {12, 12, {10, 11, 30, 30}, 3.0, 4.0}, {16, 16, {4, 15, 8, 1}, 1.5, 0.5},
    };
    ExpectNearReference(kResizeLinear, cases, 21, ReferenceLinear, 0, 0);
}

// Enlarging maps the first and last pixels onto each other; the reference resizer's triangle
// filter is bilinear interpolation when enlarging, placed here on the same grid.
TEST(ResizeLinear, WithinOneOfReferenceResizerWhenEnlarging) {
    for (const Format format : kFormats)
        for (const double factor : {2.0, 3.0, 1.6}) {
            TestImage source(23, 14, format.channels, format.elementSize);
            source.randomise(22);
            const int dw = ReferenceSize(23, factor, 1000);
            const int dh = ReferenceSize(14, factor, 1000);
            TestImage ours(dw, dh, format.channels, format.elementSize);
            ASSERT_EQ(ResizeImage(source, WholeImage(source), ours, factor, factor, kResizeLinear),
                      kPrimOk);
            // Position i samples source i (R - 1) / (R f - 1).
            const auto sx = static_cast<float>((23 * factor - 1) / 22);
            const auto sy = static_cast<float>((14 * factor - 1) / 13);
            const TestImage theirs = StbResize(source, dw, dh, STBIR_FILTER_TRIANGLE, sx, sy,
                                               0.5f * sx - 0.5f, 0.5f * sy - 0.5f);
            // 14-bit weights place a 16-bit sample within 65535 / 16384 of the exact value.
            const int tolerance = format.elementSize == 1 ? 1 : 5;
            EXPECT_LE(MaxDifference(ours, theirs), tolerance) << format.channels << " x " << factor;
        }
}

TEST(ResizeLinear, CornersMapOntoCornersAndHalfwayRoundsUp) {
    TestImage source(2, 2, 1);
    source.set(0, 0, 0, 0);
    source.set(1, 0, 0, 0);
    source.set(0, 1, 0, 255);
    source.set(1, 1, 0, 255);
    // Rows at positions 0, 0.5 and 1: the middle one blends 0 and 255 with weight 8192.
    TestImage out(3, 3, 1);
    ASSERT_EQ(ResizeImage(source, WholeImage(source), out, 1.5, 1.5, kResizeLinear), kPrimOk);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(out.at(x, 0, 0), 0);
        EXPECT_EQ(out.at(x, 1, 0), 128);
        EXPECT_EQ(out.at(x, 2, 0), 255);
    }
}

// Rows whose taps are gathered by byte permutations equal the scalar filter's in every layout,
// enlarged and shrunk (beyond the window too, where it falls back), with partial groups.
TEST(ResizeLinear, VectorFormsEqualScalarForms) {
    if (VectorWidths().empty())
        GTEST_SKIP() << "no vector forms";
    ExpectEngineVectorsEqualScalar(kResizeLinear, kEngineLayouts, std::size(kEngineLayouts), 23);
}

} // namespace
