// Surfaces made on a device context draw through its painter, within its origin and clip.

#include "tests/platform/gdiplus/GdiplusFixture.h"

#include "platform/gdi/DeviceContext.h"

#include <functional>
#include <utility>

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
    EXPECT_EQ(ObjectBusy, GdipGraphicsClear(graphics, White)); // while lent out
    ASSERT_EQ(Ok, GdipReleaseDC(graphics, lent));
    EXPECT_EQ(Red, Pixel(0, 0));
    EXPECT_EQ(Ok, GdipGraphicsClear(graphics, White));
    EXPECT_EQ(White, Pixel(0, 0));
}

/// Every call on a surface but GdipReleaseDC, each changing something when it is allowed to.
void ExpectBusy(GpGraphics *g) {
    GpBrush *brush = nullptr;
    ASSERT_EQ(Ok, GdipCreateSolidFill(Red, &brush));
    GpMatrix *matrix = nullptr;
    ASSERT_EQ(Ok, GdipCreateMatrix2(2, 0, 0, 2, 0, 0, &matrix));
    GpPath *path = nullptr;
    ASSERT_EQ(Ok, GdipCreatePath(FillModeAlternate, &path));
    int mode = 0;
    HDC again = nullptr;
    BOOL inside = 0;
    const std::pair<const char *, std::function<Status()>> calls[] = {
        {"delete", [&] { return GdipDeleteGraphics(g); }},
        {"clear", [&] { return GdipGraphicsClear(g, White); }},
        {"fill", [&] { return GdipFillRectangle(g, brush, 0, 0, 4, 4); }},
        {"flush", [&] { return GdipFlush(g, FlushIntentionFlush); }},
        {"smoothing", [&] { return GdipSetSmoothingMode(g, SmoothingModeAntiAlias); }},
        {"get smoothing", [&] { return GdipGetSmoothingMode(g, &mode); }},
        {"compositing", [&] { return GdipSetCompositingQuality(g, 2); }},
        {"text hint", [&] { return GdipSetTextRenderingHint(g, TextRenderingHintAntiAlias); }},
        {"transform", [&] { return GdipSetWorldTransform(g, matrix); }},
        {"reset transform", [&] { return GdipResetWorldTransform(g); }},
        {"clip", [&] { return GdipSetClipRect(g, 0, 0, 1, 1, CombineModeReplace); }},
        {"reset clip", [&] { return GdipResetClip(g); }},
        {"get dc", [&] { return GdipGetDC(g, &again); }},
        {"hit test", [&] { return GdipIsVisiblePathPoint(path, 0, 0, g, &inside); }},
    };
    for (const auto &[name, call] : calls)
        EXPECT_EQ(ObjectBusy, call()) << name;
    GdipDeletePath(path);
    GdipDeleteMatrix(matrix);
    GdipDeleteBrush(brush);
}

TEST_F(GdipOnDeviceContext, ASurfaceWhoseContextIsOutRefusesAllButReleaseAndChangesNothing) {
    MakeCanvas(4, 4);
    HDC lent = nullptr;
    ASSERT_EQ(Ok, GdipGetDC(graphics, &lent));
    ExpectBusy(graphics);
    EXPECT_EQ(InvalidParameter, GdipReleaseDC(graphics, dc)); // not the one handed out
    ASSERT_EQ(Ok, GdipReleaseDC(graphics, lent));             // the surface was not freed
    int mode = -1;
    ASSERT_EQ(Ok, GdipGetSmoothingMode(graphics, &mode));
    EXPECT_EQ(SmoothingModeNone, mode);
    FillRect(Red, 1, 1, 1, 1); // neither clipped to the top-left pixel nor scaled twice
    EXPECT_EQ(Red, Pixel(1, 1));
    EXPECT_EQ(White, Pixel(2, 2));
    EXPECT_EQ(InvalidParameter, GdipReleaseDC(graphics, lent)); // already back

    // The same on a surface made on a device context, which hands out that context.
    GpGraphics *onDc = nullptr;
    ASSERT_EQ(Ok, GdipCreateFromHDC(dc, &onDc));
    EXPECT_EQ(White, At(0, 0));
    ASSERT_EQ(Ok, GdipGetDC(onDc, &lent));
    EXPECT_EQ(dc, lent);
    ExpectBusy(onDc);
    ASSERT_EQ(Ok, GdipReleaseDC(onDc, lent));
    EXPECT_EQ(Ok, GdipDeleteGraphics(onDc));
    EXPECT_EQ(White, At(0, 0));
}

} // namespace
} // namespace platform
