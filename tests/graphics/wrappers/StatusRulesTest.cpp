#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPMatrix.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"
#include "graphics/wrappers/GPStringFormat.h"
#include "tests/graphics/support/Surface.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>

namespace graphics {
namespace {

using namespace platform;

TEST(WrapperStatus, LastFailureIsKeptUntilReadThenCleared) {
    TGPMatrix matrix(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(matrix.Invert(), InvalidParameter);
    EXPECT_EQ(matrix.Reset(), Ok); // a success keeps the older failure
    EXPECT_EQ(matrix.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(matrix.GetLastStatus(), Ok);
}

TEST(WrapperStatus, CloneIsRefusedWhileAFailureIsUnread) {
    TGPMatrix matrix(0, 0, 0, 0, 5, 7);
    EXPECT_EQ(matrix.Invert(), InvalidParameter);
    EXPECT_EQ(matrix.Clone(), nullptr);
    EXPECT_EQ(matrix.GetLastStatus(), InvalidParameter);
    std::unique_ptr<TGPMatrix> clone(matrix.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->OffsetX(), 5);
    EXPECT_EQ(clone->OffsetY(), 7);
}

TEST(WrapperStatus, RotateAtTurnsAboutTheCentreInEitherOrder) {
    for (MatrixOrder order : {MatrixOrderPrepend, MatrixOrderAppend}) {
        TGPMatrix matrix;
        EXPECT_EQ(matrix.RotateAt(90, TGPPointF{10, 10}, order), Ok);
        TGPPointF point{20, 10};
        matrix.TransformPoints(&point);
        EXPECT_NEAR(point.X, 10, 1e-4) << order;
        EXPECT_NEAR(point.Y, 20, 1e-4) << order;
    }
}

TEST(WrapperStatus, BrushesWithoutNativeBrushAreRefusedByTheSurface) {
    test::Surface surface(8, 8);
    TGPSolidBrush empty;
    TGPBrush plain;
    TGPPathGradientBrush plainDerived;
    EXPECT_EQ(surface.Graphics.GetLastStatus(), Ok);
    const TGPBrush *brushes[] = {&empty, &plain, &plainDerived};
    for (const TGPBrush *brush : brushes) {
        EXPECT_EQ(surface.Graphics.FillRectangle(brush, 0, 0, 8, 8), InvalidParameter);
        EXPECT_EQ(surface.Graphics.GetLastStatus(), InvalidParameter);
    }
    EXPECT_EQ(surface.Pixel(4, 4), 0xFFFFFFFFu);
    const ARGB color = 0xFF000000;
    const float position = 0;
    EXPECT_EQ(plainDerived.SetInterpolationColors(&color, &position, 0), InvalidParameter);
}

TEST(WrapperStatus, SurroundColoursNeedRoomForAll) {
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 10, 10});
    TGPPathGradientBrush brush(&path);
    ARGB colors[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    int32_t count = 4;
    EXPECT_EQ(brush.SetSurroundColors(colors, count), Ok);
    EXPECT_EQ(count, 4);
    ARGB read[4] = {};
    int32_t room = 2;
    EXPECT_EQ(brush.GetSurroundColors(read, room), InsufficientBuffer);
    EXPECT_EQ(room, 2);
    TGPPathGradientBrush fresh(&path);
    room = 4;
    EXPECT_EQ(fresh.SetSurroundColors(colors, count), Ok);
    EXPECT_EQ(fresh.GetSurroundColors(read, room), Ok);
    EXPECT_EQ(room, 4);
    EXPECT_EQ(read[2], 0xFF0000FFu);
}

TEST(WrapperStatus, PenBrushIsACopyThatOutlivesThePen) {
    auto *pen = new TGPPen(0xFF112233, 2);
    std::unique_ptr<TGPBrush> brush(pen->GetBrush());
    delete pen;
    ASSERT_NE(brush, nullptr);
    EXPECT_NE(dynamic_cast<TGPSolidBrush *>(brush.get()), nullptr);
    test::Surface surface(4, 4);
    EXPECT_EQ(surface.Graphics.FillRectangle(brush.get(), 0, 0, 4, 4), Ok);
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF112233u);
}

TEST(WrapperStatus, StringFormatAssignOfNothingIsAnAssertionFailure) {
    TGPStringFormat format;
    try {
        format.Assign(nullptr);
        FAIL() << "no exception";
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), "Assertion failure");
    }
    TGPStringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    format.Assign(&centred);
    EXPECT_EQ(format.GetAlignment(), StringAlignmentCenter);
}

} // namespace
} // namespace graphics
