#pragma once
// A drawing session for each test, and a small ARGB canvas to draw on and read back.

#include "platform/gdiplus/Gdiplus.h"

#include <gtest/gtest.h>

namespace platform {

/// Opens a session around each test and offers a canvas with its graphics.
class GdiplusTest : public testing::Test {
protected:
    void SetUp() override {
        const GdiplusStartupInput input{1, nullptr, -1, 0};
        ASSERT_EQ(Ok, GdiplusStartup(&token, &input, nullptr));
    }
    void TearDown() override {
        if (graphics)
            GdipDeleteGraphics(graphics);
        if (canvas)
            GdipDisposeImage(canvas);
        GdiplusShutdown(token);
    }

    /// Makes the canvas (32bppARGB) filled with `background`, and its graphics.
    void MakeCanvas(int width, int height, ARGB background = 0xFFFFFFFF) {
        ASSERT_EQ(Ok, GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr,
                                                &canvas));
        ASSERT_EQ(Ok, GdipGetImageGraphicsContext(canvas, &graphics));
        ASSERT_EQ(Ok, GdipGraphicsClear(graphics, background));
    }

    /// The canvas pixel, straight ARGB.
    ARGB Pixel(int x, int y) {
        ARGB color = 0;
        EXPECT_EQ(Ok, GdipBitmapGetPixel(canvas, x, y, &color));
        return color;
    }

    /// Fills with a solid colour through a temporary brush.
    void FillRect(ARGB color, float x, float y, float w, float h) {
        GpBrush *brush = nullptr;
        ASSERT_EQ(Ok, GdipCreateSolidFill(color, &brush));
        EXPECT_EQ(Ok, GdipFillRectangle(graphics, brush, x, y, w, h));
        GdipDeleteBrush(brush);
    }

    uintptr_t token = 0;
    GpBitmap *canvas = nullptr;
    GpGraphics *graphics = nullptr;
};

/// Channel distance between two colours (the largest of the four).
inline int ColorDistance(ARGB a, ARGB b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        worst = std::max(worst, d < 0 ? -d : d);
    }
    return worst;
}

} // namespace platform
