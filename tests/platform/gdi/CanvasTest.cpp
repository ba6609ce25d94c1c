#include "platform/gdi/Canvas.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/Text.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/gdi/GdiFixture.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Canvas, FillsOutlinesAndWritesWithItsPenBrushAndFont) {
    ImageContext c(120, 60);
    TCanvas canvas;
    canvas.SetHandle(c.dc);
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, 60, 60));
    canvas.Pen()->SetColor(clRed);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(70, 10, 110, 50);
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(clYellow);
    canvas.Font()->SetColor(clNavy);
    canvas.TextOut(5, 5, "Hz");
    EXPECT_EQ(c.Pixel(50, 50), 0xF0F0F0u);  // system colour resolved
    EXPECT_EQ(c.Pixel(70, 30), 0xFF0000u);  // outline
    EXPECT_EQ(c.Pixel(109, 30), 0xFF0000u); // the far edge lies inside
    EXPECT_EQ(c.Pixel(110, 30), 0xFFFFFFu); // and no further
    EXPECT_EQ(c.Pixel(90, 30), 0xFFFFFFu);  // clear brush: not filled
    EXPECT_EQ(c.Pixel(5, 5), 0xFFFF00u);    // text cell on the brush colour
    const QRect ink = c.Ink(QRect(0, 0, 60, 60));
    EXPECT_TRUE(QRect(5, 5, canvas.TextWidth("Hz"), canvas.TextHeight("Hz")).contains(ink));
    EXPECT_FALSE(ink.isEmpty());
}

TEST(Canvas, OnlyASolidBrushFillsBehindText) {
    const std::pair<TBrushStyle, QRgb> cases[] = {
        {bsSolid, 0xFFFF00}, {bsClear, 0xFFFFFF}, {bsHorizontal, 0xFFFFFF}, {bsCross, 0xFFFFFF}};
    for (const auto &[style, behind] : cases) {
        ImageContext c(60, 30);
        TCanvas canvas;
        canvas.SetHandle(c.dc);
        canvas.Brush()->SetColor(clYellow);
        canvas.Brush()->SetStyle(style);
        canvas.TextOut(5, 5, "Hz");
        EXPECT_EQ(c.Pixel(5, 5), behind) << style;
        EXPECT_FALSE(c.Ink().isEmpty()) << style;
    }
}

TEST(Canvas, HandleCarriesTheFontForCallsMadeOnIt) {
    ImageContext c;
    TCanvas canvas;
    canvas.SetHandle(c.dc);
    canvas.Font()->SetName("Arial");
    canvas.Font()->SetHeight(-20);
    TRect r = Rect(0, 0, 1000, 100);
    DrawTextW(canvas.Handle(), u"Exit", -1, &r, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(r.Right, canvas.TextWidth("Exit"));
    EXPECT_GT(canvas.TextWidth("Exit"), 30);

    // A rotated copy taken over through the font's handle, as vertical tab captions do.
    LOGFONTW log;
    GetObjectW(canvas.Font()->Handle(), sizeof log, &log);
    log.lfEscapement = log.lfOrientation = 900;
    canvas.Font()->SetHandle(CreateFontIndirectW(&log));
    canvas.Brush()->SetStyle(bsClear);
    const int width = canvas.TextWidth("Exit");
    EXPECT_EQ(width, r.Right); // measured as if unturned
    canvas.TextOut(10, 35, "Exit");
    const QRect ink = c.Ink();
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_LE(ink.bottom(), 36);
}

TEST(Canvas, RectangleTakesItsCornersInAnyOrder) {
    const QRect corners[] = {{QPoint(30, 30), QPoint(10, 10)},
                             {QPoint(30, 10), QPoint(10, 30)},
                             {QPoint(10, 30), QPoint(30, 10)}};
    ImageContext expected(40, 40);
    TCanvas canvas;
    canvas.SetHandle(expected.dc);
    canvas.Brush()->SetColor(clRed);
    canvas.Rectangle(10, 10, 30, 30);
    expected.Pixel(0, 0); // ends the painter
    for (const QRect &c : corners) {
        ImageContext drawn(40, 40);
        canvas.SetHandle(drawn.dc);
        canvas.Rectangle(c.left(), c.top(), c.right(), c.bottom());
        drawn.Pixel(0, 0);
        EXPECT_TRUE(expected.image == drawn.image) << c.left() << "," << c.top();
    }
}

TEST(Canvas, LineToLeavesOutItsEndPoint) {
    struct Case {
        QPoint from, to, lastDrawn;
    };
    const Case cases[] = {
        {{5, 5}, {15, 5}, {14, 5}},    // right
        {{15, 8}, {5, 8}, {6, 8}},     // left
        {{20, 5}, {20, 15}, {20, 14}}, // down
        {{25, 5}, {35, 15}, {34, 14}}, // diagonal
    };
    for (const Case &line : cases) {
        ImageContext c(40, 20);
        TCanvas canvas;
        canvas.SetHandle(c.dc);
        canvas.MoveTo(line.from.x(), line.from.y());
        canvas.LineTo(line.to.x(), line.to.y());
        EXPECT_EQ(c.Pixel(line.from.x(), line.from.y()), 0u) << line.to.x();
        EXPECT_EQ(c.Pixel(line.lastDrawn.x(), line.lastDrawn.y()), 0u) << line.to.x();
        EXPECT_EQ(c.Pixel(line.to.x(), line.to.y()), 0xFFFFFFu) << line.to.x();
        // The next line starts where this one ended, and draws that point.
        canvas.LineTo(line.from.x(), line.from.y());
        EXPECT_EQ(c.Pixel(line.to.x(), line.to.y()), 0u) << line.to.x();
    }
    ImageContext c(10, 10);
    TCanvas canvas;
    canvas.SetHandle(c.dc);
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_TRUE(c.Ink().isEmpty()); // no length, no pixel
}

TEST(Canvas, PenWidthIgnoresANegativeValueAndDrawsZeroAsOnePixel) {
    struct Counter : TObject {
        int changes = 0;
        void Changed(TObject *) { ++changes; }
    } counter;
    TPen pen;
    pen.OnChange = TNotifyEvent(&counter, &Counter::Changed);
    pen.SetWidth(3);
    pen.SetWidth(-1);
    EXPECT_EQ(pen.Width(), 3);
    EXPECT_EQ(counter.changes, 1);

    ImageContext c(10, 10);
    TCanvas canvas;
    canvas.SetHandle(c.dc);
    canvas.Pen()->SetWidth(0);
    EXPECT_EQ(canvas.Pen()->Width(), 0);
    canvas.MoveTo(2, 5);
    canvas.LineTo(8, 5);
    EXPECT_EQ(c.Ink(), QRect(2, 5, 6, 1));
}

TEST(Canvas, TextRectClipsAndNoContextRaises) {
    ImageContext c(100, 40);
    TCanvas canvas;
    canvas.SetHandle(c.dc);
    canvas.Brush()->SetColor(clSilver);
    canvas.TextRect(Rect(10, 10, 30, 30), 12, 12, "WWWWWWWW");
    EXPECT_EQ(c.Pixel(29, 29), 0xC0C0C0u);
    EXPECT_TRUE(QRect(10, 10, 20, 20).contains(c.Ink()));
    EXPECT_FALSE(c.Ink().isEmpty());

    TCanvas none;
    EXPECT_THROW(none.FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
    // A context that has gone draws nothing and raises nothing.
    HDC memory = CreateCompatibleDC(nullptr);
    none.SetHandle(memory);
    DeleteDC(memory);
    none.FillRect(Rect(0, 0, 1, 1));
    none.TextOut(0, 0, "x");
    EXPECT_EQ(none.TextWidth("x"), 0);
}
