#include "resize/LanczosKernels.h"
#include "resize/LanczosWeights.h"
#include "tests/resize/ReferenceResize.h"
#include "tests/resize/VectorForms.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace resize;

namespace {

TEST(LanczosWeights, TableHasExactZerosAndKnownValues) {
    const LanczosWindowTable &table = LanczosTable;
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[100], 0.0f);
    EXPECT_TRUE(std::signbit(table[100]));
    EXPECT_EQ(table[200], 0.0f);
    EXPECT_FALSE(std::signbit(table[200]));
    EXPECT_EQ(table[300], 0.0f);
    EXPECT_NEAR(table[137], -0.147255, 1e-6);
    EXPECT_NEAR(table[231], 0.0311567, 1e-7);
    EXPECT_NEAR(table[299], 0.00001118, 1e-8);
}

TEST(LanczosWeights, RecordsForKnownFractions) {
    struct Case {
        float fraction;
        double weights[6];
        double tolerance;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 1, 0, 0, 0}, 0.0},
        {-1e-7f, {0, 0, 1, 0, 0, 0}, 1e-6},
        {0.5f, {0.0244565, -0.1358696, 0.6114131, 0.6114131, -0.1358696, 0.0244565}, 1e-6},
        {0.25f, {0.0301123, -0.1332746, 0.8927708, 0.2710105, -0.0679973, 0.0073783}, 1e-6},
        {-0.5f, {-0.1392758, 0.6267409, 0.6267409, -0.1392758, 0.0250696, 0.0}, 1e-6},
    };
    for (const Case &c : cases) {
        float record[6];
        BuildLanczosWeights(&c.fraction, 1, record);
        for (int t = 0; t < 6; ++t)
            EXPECT_NEAR(record[t], c.weights[t], c.tolerance) << c.fraction << " tap " << t;
    }
    float untouched[6] = {9, 9, 9, 9, 9, 9};
    const float fraction = 0.5f;
    BuildLanczosWeights(&fraction, 0, untouched);
    EXPECT_EQ(untouched[0], 9.0f);
}

// Against the window evaluated exactly per pixel; the kernels interpolate a table and keep
// single-precision rows, so results may differ by one 8-bit step. The cases put regions at the
// image's corners and edges (0, 1 and more pixels beside them), downscale by more than the
// window and take a region one row high.
TEST(ResizeLanczos, WithinOneOfDoubleReference) {
    const std::vector<ResizeCase> cases = {
        {12, 10, {0, 0, 12, 10}, 2.0, 2.0},  {31, 17, {0, 0, 31, 17}, 0.6, 0.45},
        {20, 20, {1, 1, 11, 9}, 1.7, 0.8},   {20, 20, {5, 7, 10, 10}, 1.3, 3.0},
        {16, 16, {10, 9, 30, 30}, 3.0, 4.0}, {64, 64, {0, 0, 64, 64}, 0.1, 0.12},
        {16, 16, {2, 15, 12, 1}, 1.5, 2.0},
    };
    auto reference = [](const TestImage &source, Region r, double fx, double fy, int dw, int dh) {
        return ReferenceSeparable(source, LanczosTaps(dw, r.width, fx, r.x, source.width),
                                  LanczosTaps(dh, r.height, fy, r.y, source.height));
    };
    ExpectNearReference(kResizeLanczos, cases, 41, reference, 1, 8);
}

// The border-free kernels give the edge-handling kernels' pixels where every tap lies inside
// the image: a region well inside, enlarged by 1.5 (integer sources 0, 0, 1, 2, 2, 3, ...).
TEST(ResizeLanczos, BorderFreeKernelsMatchInsideTheImage) {
    constexpr int kWidth = 12, kHeight = 9; // destination
    std::ptrdiff_t indices[kWidth];
    float fractions[kWidth];
    for (int i = 0; i < kWidth; ++i) {
        indices[i] = 2 * i / 3;
        fractions[i] = static_cast<float>(i / 1.5 - indices[i]);
    }
    float weights[6 * kWidth];
    BuildLanczosWeights(fractions, kWidth, weights);
    for (const int channels : {1, 4}) {
        TestImage source(20, 18, channels);
        source.randomise(channels);
        std::ptrdiff_t columns[kWidth];
        for (int i = 0; i < kWidth; ++i)
            columns[i] = indices[i] * channels;
        std::vector<float> work(6 * (kWidth + 4) * channels);
        void *rows[6];
        for (int k = 0; k < 6; ++k)
            rows[k] = work.data() + k * (kWidth + 4) * channels;
        TestImage edge(kWidth, kHeight, channels);
        TestImage inner = edge;
        KernelArguments a;
        a.source = source.row(5) + 4 * channels; // region at (4, 5): taps reach (2, 3) ... (14, 13)
        a.sourceStep = source.step;
        a.destinationStep = edge.step;
        a.width = kWidth;
        a.height = kHeight;
        a.rows = indices;
        a.columns = columns;
        a.rowWeights = weights;
        a.columnWeights = weights;
        a.workRows = rows;
        a.pixelStride = a.channelCount = channels;
        a.left = 4;
        a.right = 16;
        a.above = 5;
        a.down = 13;
        const int entry = channels == 1 ? 3 : 0;
        a.destination = edge.bytes.data();
        LanczosKernelTable[entry](a);
        a.destination = inner.bytes.data();
        LanczosKernelTable[entry + 6](a);
        EXPECT_NE(edge.bytes, TestImage(kWidth, kHeight, channels).bytes);
        EXPECT_EQ(inner.bytes, edge.bytes) << channels << " channels";
    }
}

// The vector row filters and combiners give the scalar double sums bit for bit in every layout,
// enlarged and shrunk (by up to about three, and beyond, where the filter falls back), with
// regions at and off the image's edges and widths that leave partial groups.
TEST(ResizeLanczos, VectorFormsEqualScalarForms) {
    if (VectorWidths().empty())
        GTEST_SKIP() << "no vector forms";
    ExpectEngineVectorsEqualScalar(kResizeLanczos, kEngineLayouts, std::size(kEngineLayouts), 17);
}

} // namespace
