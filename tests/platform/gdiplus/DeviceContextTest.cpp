// Surfaces made on a device context draw through its painter, within its origin and clip.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include "platform/gdi/DeviceContext.h"

namespace platform {
namespace {

constexpr ARGB Red = 0xFFFF0000, White = 0xFFFFFFFF;

class GdipOnDeviceContext : public GdiplusTest {
protected:
    void SetUp() override {
        GdiplusTest::SetUp();
        target = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::white);
        dc = RegisterDeviceContext(std::make_unique<DeviceContext>(&target));
    }
    void TearDown() override {
        DeleteDeviceContext(dc);
        GdiplusTest::TearDown();
    }
    ARGB At(int x, int y) {
        FindDeviceContext(dc)->EndPainter();
        return target.pixel(x, y);
    }
    void FillThrough(GpGraphics *g, float x, float y, float w, float h) {
        GpBrush *brush = nullptr;
        ASSERT_EQ(Ok, GdipCreateSolidFill(Red, &brush));
        EXPECT_EQ(Ok, GdipFillRectangle(g, brush, x, y, w, h));
        GdipDeleteBrush(brush);
    }

    QImage target;
    HDC dc = nullptr;
};

TEST_F(GdipOnDeviceContext, HonoursTheWindowOrigin) {
    FindDeviceContext(dc)->SetWindowOrigin(QPoint(5, 5));
    GpGraphics *g = nullptr;
    ASSERT_EQ(Ok, GdipCreateFromHDC(dc, &g));
    FillThrough(g, 5, 5, 2, 2); // logical (5, 5) is the top-left pixel
    GdipDeleteGraphics(g);
    EXPECT_EQ(Red, At(0, 0));
    EXPECT_EQ(Red, At(1, 1));
    EXPECT_EQ(White, At(2, 2));
}

TEST_F(GdipOnDeviceContext, ClipsCannotWidenTheContextsClip) {
    FindDeviceContext(dc)->SetClipRegion(QRegion(0, 0, 5, 10));
    GpGraphics *g = nullptr;
    ASSERT_EQ(Ok, GdipCreateFromHDC(dc, &g));
    ASSERT_EQ(Ok, GdipSetClipRect(g, 0, 0, 10, 10, CombineModeReplace));
    FillThrough(g, 0, 0, 10, 10);
    ASSERT_EQ(Ok, GdipResetClip(g));
    FillThrough(g, 0, 5, 10, 5);
    GdipDeleteGraphics(g);
    EXPECT_EQ(Red, At(4, 1));
    EXPECT_EQ(White, At(5, 1));
    EXPECT_EQ(White, At(9, 9));
}

TEST_F(GdipOnDeviceContext, AGoneContextDrawsNothingAndUnknownHandlesAreRefused) {
    GpGraphics *g = nullptr;
    EXPECT_EQ(InvalidParameter, GdipCreateFromHDC(reinterpret_cast<HDC>(0x1234), &g));
    ASSERT_EQ(Ok, GdipCreateFromHDC(dc, &g));
    DeleteDeviceContext(dc);
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(Red, &brush));
    EXPECT_EQ(WrongState, GdipFillRectangle(g, brush, 0, 0, 1, 1));
    GdipDeleteBrush(brush);
    GdipDeleteGraphics(g);
    dc = nullptr;
}

TEST_F(GdipOnDeviceContext, AnImageSurfaceLendsAContext) {
    MakeCanvas(4, 4);
    HDC lent = nullptr;
    ASSERT_EQ(Ok, GdipGetDC(graphics, &lent));
    ASSERT_NE(nullptr, lent);
    FindDeviceContext(lent)->Painter().fillRect(0, 0, 1, 1, Qt::red);
    EXPECT_EQ(WrongState, GdipGraphicsClear(graphics, White)); // while lent out
    ASSERT_EQ(Ok, GdipReleaseDC(graphics, lent));
    EXPECT_EQ(Red, Pixel(0, 0));
    EXPECT_EQ(Ok, GdipGraphicsClear(graphics, White));
    EXPECT_EQ(White, Pixel(0, 0));
}

} // namespace
} // namespace platform
