// Matrices and paths: order of composition, clockwise rotation, inversion, point counts,
// figures joined or closed, bounds, hit tests and flattening.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include <array>
#include <cmath>
#include <functional>

namespace platform {
namespace {

class GdipGeometry : public GdiplusTest {
protected:
    std::array<float, 6> Elements(GpMatrix *m) {
        std::array<float, 6> e{};
        EXPECT_EQ(Ok, GdipGetMatrixElements(m, e.data()));
        return e;
    }
};

TEST_F(GdipGeometry, MatrixOrderRotationAndInversion) {
    GpMatrix *m = nullptr;
    ASSERT_EQ(Ok, GdipCreateMatrix(&m));
    ASSERT_EQ(Ok, GdipTranslateMatrix(m, 10, 0, MatrixOrderAppend));
    ASSERT_EQ(Ok, GdipScaleMatrix(m, 2, 2, MatrixOrderAppend)); // translate, then scale
    GpPointF p{1, 1};
    ASSERT_EQ(Ok, GdipTransformMatrixPoints(m, &p, 1));
    EXPECT_FLOAT_EQ(22, p.X);
    EXPECT_FLOAT_EQ(2, p.Y);
    ASSERT_EQ(Ok, GdipScaleMatrix(m, 3, 1, MatrixOrderPrepend)); // scale by 3 first
    p = {1, 1};
    GdipTransformMatrixPoints(m, &p, 1);
    EXPECT_FLOAT_EQ(26, p.X);
    GpPointF v{1, 1};
    GdipVectorTransformMatrixPoints(m, &v, 1); // no translation
    EXPECT_FLOAT_EQ(6, v.X);

    ASSERT_EQ(Ok, GdipSetMatrixElements(m, 1, 0, 0, 1, 0, 0));
    ASSERT_EQ(Ok, GdipRotateMatrix(m, 90, MatrixOrderAppend));
    const auto e = Elements(m);
    EXPECT_NEAR(0, e[0], 1e-6);
    EXPECT_NEAR(1, e[1], 1e-6); // clockwise on screen: (1, 0) turns to (0, 1)
    EXPECT_NEAR(-1, e[2], 1e-6);

    GpMatrix *singular = nullptr;
    ASSERT_EQ(Ok, GdipCreateMatrix2(1, 2, 2, 4, 0, 0, &singular));
    BOOL invertible = 1;
    ASSERT_EQ(Ok, GdipIsMatrixInvertible(singular, &invertible));
    EXPECT_FALSE(invertible);
    EXPECT_EQ(InvalidParameter, GdipInvertMatrix(singular));
    EXPECT_EQ(InvalidParameter, GdipTranslateMatrix(m, 1, 1, MatrixOrder(7)));
    GdipDeleteMatrix(singular);
    GdipDeleteMatrix(m);
}

TEST_F(GdipGeometry, PathFiguresPointsBoundsAndHits) {
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    int count = 0;
    ASSERT_EQ(Ok, GdipAddPathRectangle(path, 0, 0, 10, 10));
    GdipGetPointCount(path, &count);
    EXPECT_EQ(4, count);
    ASSERT_EQ(Ok, GdipAddPathEllipse(path, 20, 0, 10, 10));
    GdipGetPointCount(path, &count);
    EXPECT_EQ(4 + 13, count);
    GpRectF bounds{};
    ASSERT_EQ(Ok, GdipGetPathWorldBounds(path, &bounds, nullptr, nullptr));
    EXPECT_NEAR(0, bounds.X, 1e-4);
    EXPECT_NEAR(30, bounds.Width, 1e-4);
    BOOL inside = 0;
    GdipIsVisiblePathPoint(path, 5, 5, nullptr, &inside);
    EXPECT_TRUE(inside);
    GdipIsVisiblePathPoint(path, 15, 5, nullptr, &inside);
    EXPECT_FALSE(inside);

    // Lines and arcs join the open figure; a negative sweep runs anticlockwise.
    ASSERT_EQ(Ok, GdipResetPath(path));
    ASSERT_EQ(Ok, GdipAddPathLine(path, 0, 0, 10, 0));
    ASSERT_EQ(Ok, GdipAddPathArc(path, 10, 10, 20, 20, 270, -90)); // from the top to the left
    ASSERT_EQ(Ok, GdipClosePathFigure(path));
    ASSERT_EQ(Ok, GdipFlattenPath(path, nullptr, 0.25f));
    GdipIsVisiblePathPoint(path, 11, 3, nullptr, &inside);
    EXPECT_TRUE(inside);
    GdipGetPathWorldBounds(path, &bounds, nullptr, nullptr);
    EXPECT_NEAR(20, bounds.Height, 1e-3);
    EXPECT_NEAR(20, bounds.Width, 1e-3);

    EXPECT_EQ(InvalidParameter, GdipAddPathLine(path, NAN, 0, 1, 1));
    GdipDeletePath(path);
}

TEST_F(GdipGeometry, DegenerateShapesAreRefusedAndAddNothing) {
    const GpPointF two[] = {{0, 0}, {5, 5}};
    const GpPoint one[] = {{1, 1}};
    struct Case {
        const char *name;
        std::function<Status(GpPath *)> add;
        Status expected;
    };
    const Case cases[] = {
        {"arc of no width", [](GpPath *p) { return GdipAddPathArc(p, 0, 0, 0, 5, 0, 90); },
         InvalidParameter},
        {"arc of negative height", [](GpPath *p) { return GdipAddPathArc(p, 0, 0, 5, -5, 0, 90); },
         InvalidParameter},
        {"pie of negative width", [](GpPath *p) { return GdipAddPathPie(p, 0, 0, -5, 5, 0, 90); },
         InvalidParameter},
        {"polygon of two points", [&](GpPath *p) { return GdipAddPathPolygon(p, two, 2); },
         InvalidParameter},
        {"curve of one point", [&](GpPath *p) { return GdipAddPathCurveI(p, one, 1); },
         InvalidParameter},
        {"no lines", [&](GpPath *p) { return GdipAddPathLine2I(p, one, 0); }, InvalidParameter},
        {"rectangle of no height", [](GpPath *p) { return GdipAddPathRectangle(p, 0, 0, 5, 0); },
         Ok},
        {"rectangle of negative width",
         [](GpPath *p) { return GdipAddPathRectangle(p, 10, 0, -10, 10); }, Ok},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GpPath *path = nullptr;
        ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
        EXPECT_EQ(c.expected, c.add(path));
        int count = -1;
        EXPECT_EQ(Ok, GdipGetPointCount(path, &count));
        EXPECT_EQ(0, count);
        BOOL inside = 1;
        GdipIsVisiblePathPoint(path, 5, 5, nullptr, &inside);
        EXPECT_FALSE(inside);
        GdipDeletePath(path);
    }
}

} // namespace
} // namespace platform
