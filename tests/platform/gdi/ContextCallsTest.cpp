#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/DrawingObjects.h"
#include "tests/platform/gdi/GdiFixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr QRgb kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000, kGreen = 0x00FF00;

void Fill(HDC dc, TRect rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

} // namespace

TEST(ContextCalls, BitBltCopiesBetweenAMemoryContextAndAWindowContext) {
    ImageContext window;
    HDC memory = CreateCompatibleDC(window.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc, 20, 20);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(GetDeviceCaps(memory, HORZRES), 20);
    Fill(memory, Rect(0, 0, 10, 10), 0xFF0000); // blue, the rest stays black

    EXPECT_TRUE(BitBlt(window.dc, 5, 5, 20, 20, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(window.Pixel(7, 7), kBlue);
    EXPECT_EQ(window.Pixel(20, 20), kBlack);
    EXPECT_EQ(window.Pixel(3, 3), kWhite);
    EXPECT_EQ(window.Pixel(26, 26), kWhite);

    // Back the other way, from the window's logical coordinates.
    Fill(window.dc, Rect(30, 30, 40, 40), 0x00FF00);
    SetWindowOrgEx(window.dc, 10, 10, nullptr);
    EXPECT_TRUE(BitBlt(memory, 0, 0, 5, 5, window.dc, 45, 45, SRCCOPY));
    SelectObject(memory, previous);
    HDC reader = CreateCompatibleDC(nullptr);
    SelectObject(reader, bitmap);
    QImage &pixels = FindDeviceContext(reader)->Target();
    EXPECT_EQ(pixels.pixel(2, 2) & 0xFFFFFF, kGreen);
    EXPECT_EQ(pixels.pixel(7, 7) & 0xFFFFFF, kBlue);
    EXPECT_TRUE(DeleteDC(reader));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(ContextCalls, ABitmapIsDrawnOnByOneContextAtATime) {
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(first, 4, 4);
    HGDIOBJ stock = SelectObject(first, bitmap);
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap)); // still selected
    EXPECT_EQ(SelectObject(first, stock), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    EXPECT_TRUE(DeleteDC(second)); // deleting the context lets the bitmap go
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(first));
    EXPECT_FALSE(DeleteDC(first));
}

TEST(ContextCalls, FillRectTakesASystemColourNumberForABrush) {
    struct Case {
        int brush;
        QRgb colour; // 0: nothing filled
    };
    const Case cases[] = {{COLOR_BTNFACE + 1, 0xF0F0F0},
                          {COLOR_HIGHLIGHT + 1, 0x3399FF},
                          {COLOR_SCROLLBAR + 1, 0xC8C8C8},
                          {COLOR_MENUBAR + 1, 0xF0F0F0},
                          {0, 0},
                          {COLOR_MENUBAR + 2, 0}};
    for (const Case &fill : cases) {
        ImageContext c(4, 4);
        const TRect r = Rect(0, 0, 2, 2);
        EXPECT_EQ(FillRect(c.dc, &r, reinterpret_cast<HBRUSH>(std::uintptr_t(fill.brush))),
                  fill.colour ? 1 : 0)
            << fill.brush;
        EXPECT_EQ(c.Pixel(1, 1), fill.colour ? fill.colour : 0xFFFFFFu) << fill.brush;
        EXPECT_EQ(c.Pixel(2, 2), 0xFFFFFFu) << fill.brush;
    }
}

TEST(ContextCalls, FactsOfTheDeviceAndFailures) {
    ImageContext c(30, 20);
    EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc, HORZRES), 30);
    EXPECT_EQ(GetDeviceCaps(c.dc, VERTRES), 20);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
    EXPECT_EQ(CreateCompatibleBitmap(c.dc, 0, 5), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(c.dc, 100000, 100000), nullptr);
    EXPECT_FALSE(BitBlt(c.dc, 0, 0, 1, 1, c.dc, 0, 0, 0x00FF0062));
    EXPECT_FALSE(BitBlt(c.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    HBITMAP bitmap = CreateCompatibleBitmap(c.dc, 2, 2);
    EXPECT_EQ(SelectObject(c.dc, bitmap), nullptr); // not a memory context
    EXPECT_EQ(CreateCompatibleDC(reinterpret_cast<HDC>(bitmap)), nullptr);
    TPoint origin{1, 1};
    EXPECT_TRUE(GetWindowOrgEx(c.dc, &origin));
    EXPECT_EQ(origin, (TPoint{0, 0}));
    EXPECT_FALSE(GetWindowOrgEx(reinterpret_cast<HDC>(bitmap), &origin));
    EXPECT_EQ(SetTextColor(nullptr, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(c.dc, 7), 0);
    EXPECT_EQ(SetBkMode(c.dc, TRANSPARENT), OPAQUE);
    const TRect r = Rect(0, 0, 1, 1);
    EXPECT_EQ(FillRect(c.dc, &r, reinterpret_cast<HBRUSH>(bitmap)), 0);
    DeleteObject(bitmap);
}
