#include "tests/platform/controls/ControlFixture.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Regions.h"
#include "platform/rtl/ClassBuilder.h"

#include <QWidget>
#include <filesystem>

namespace controltest {

/// Paints its fill, then a cross of red through a clip region of client columns 30-39 and rows
/// 25-29, as controls that clip their own parts do.
class TClippingControl : public TLogControl {
    PLATFORM_CLASS(TLogControl)
    using TLogControl::TLogControl;

protected:
    void Paint() override {
        inherited::Paint();
        const HDC dc = Canvas()->Handle();
        const HRGN cross = CreateRectRgn(30, 0, 40, Height());
        const HRGN row = CreateRectRgn(0, 25, Width(), 30);
        CombineRgn(cross, cross, row, RGN_OR);
        SelectClipRgn(dc, cross);
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(Rect(0, 0, Width(), Height()));
        SelectClipRgn(dc, nullptr);
        DeleteObject(row);
        DeleteObject(cross);
    }
};

PLATFORM_DESCRIBE(TClippingControl, )

namespace {

class PaintTest : public ControlTest {};

QRgb Rgb(TColor color) {
    const TColor c = ColorToRGB(color);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST_F(PaintTest, EraseThenPaintThenTheGraphicChildrenOnTop) {
    TLogControl *box = Add(form, "box", Bounds(10, 10, 80, 60));
    TLogGraphic *label = Add<TLogGraphic>(box, "label", Bounds(5, 5, 20, 10));
    ShowForm();
    g_log.clear();
    box->Repaint();
    EXPECT_EQ((std::vector<std::string>{"box:ERASE", "box:PAINT", "label:PAINT"}),
              Take({"box:ERASE", "box:PAINT", "label:"}));

    const QImage shot = Grab();
    EXPECT_EQ(Rgb(clWhite), shot.pixel(5, 5));            // the form's colour
    EXPECT_EQ(Rgb(clRed), shot.pixel(10 + 30, 10 + 40));  // the box
    EXPECT_EQ(Rgb(clBlue), shot.pixel(10 + 5, 10 + 5));   // the label, in the box's paint
    EXPECT_EQ(Rgb(clBlue), shot.pixel(10 + 24, 10 + 14)); // its last pixel...
    EXPECT_EQ(Rgb(clRed), shot.pixel(10 + 25, 10 + 15));  // ...clipped to its bounds
    label->SetVisible(false);
    Pump();
    EXPECT_EQ(Rgb(clRed), Grab().pixel(10 + 5, 10 + 5));
}

TEST_F(PaintTest, ClipRegionsLandOnClientPixelsOfAPartlyShownControl) {
    // The back buffer holds only the exposed part of the control, yet the regions it selects
    // are in client pixels: each shown pixel is the one of the fully shown control.
    TLogControl *panel = Add(form, "panel", Bounds(40, 30, 120, 100));
    panel->Fill = clSilver;
    auto *clipping = Add<TClippingControl>(panel, "clipping", Bounds(0, 0, 80, 60));
    clipping->Fill = clBlue;
    ShowForm();
    const QImage full = Grab().copy(40, 30, 80, 60);
    EXPECT_EQ(Rgb(clRed), full.pixel(35, 5));
    EXPECT_EQ(Rgb(clBlue), full.pixel(5, 5));

    constexpr int left = -20, top = -10, covered = 15; // panel columns under the cover
    clipping->SetBounds(left, top, 80, 60);
    TLogControl *cover = Add(panel, "cover", Bounds(0, 0, covered, 100));
    cover->Fill = clLime;
    Pump();
    const QImage shown = Grab();
    std::filesystem::create_directories("renders");
    full.save("renders/clip_region_full.png");
    shown.save("renders/clip_region_partly_shown.png");
    int compared = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const int px = x + left, py = y + top; // in the panel
            if (px < 0 || py < 0)
                continue;
            const QRgb expected = px < covered ? Rgb(clLime) : full.pixel(x, y);
            ASSERT_EQ(expected, shown.pixel(40 + px, 30 + py)) << "client pixel " << x << ", " << y;
            ++compared;
        }
    EXPECT_EQ((80 + left) * (60 + top), compared);
}

TEST_F(PaintTest, InvalidationsCoalesceIntoOnePaintAndRepaintPaintsAtOnce) {
    TLogControl *box = Add(form, "box", Bounds(10, 10, 80, 60));
    ShowForm();
    g_log.clear();
    box->Invalidate();
    const TRect part = Rect(1, 1, 5, 5);
    box->InvalidateRect(&part);
    box->Invalidate();
    EXPECT_TRUE(Take({"box:PAINT"}).empty()); // nothing until the queue is handled
    Pump();
    EXPECT_EQ(1u, Take({"box:PAINT"}).size());

    box->Fill = clGreen;
    box->Repaint();
    EXPECT_EQ(1u, Take({"box:PAINT"}).size());
    box->Update(); // nothing is invalid
    EXPECT_TRUE(Take({"box:PAINT"}).empty());
    EXPECT_EQ(Rgb(clGreen), Grab().pixel(50, 50));
}

TEST_F(PaintTest, AGraphicControlRepaintsThroughItsWindowedParent) {
    TLogControl *box = Add(form, "box", Bounds(10, 10, 80, 60));
    TLogGraphic *label = Add<TLogGraphic>(box, "label", Bounds(5, 5, 20, 10));
    ShowForm();
    g_log.clear();
    label->Fill = clGreen;
    label->Invalidate();
    Pump();
    EXPECT_EQ(1u, Take({"label:PAINT"}).size());
    EXPECT_EQ(Rgb(clGreen), Grab().pixel(10 + 5, 10 + 5));
    g_log.clear(); // the grab paints too
    label->Fill = clYellow;
    label->Repaint();
    EXPECT_EQ(1u, Take({"label:PAINT"}).size()) << "at once";
    EXPECT_EQ(Rgb(clYellow), Grab().pixel(10 + 5, 10 + 5));
}

TEST_F(PaintTest, ATransparentControlShowsItsParentsPixelsBehindIt) {
    TLogControl *back = Add(form, "back", Bounds(0, 0, 200, 150));
    back->Fill = clYellow;
    TLogGraphic *stripe = Add<TLogGraphic>(back, "stripe", Bounds(0, 40, 200, 10));
    TSeeThroughControl *glass = Add<TSeeThroughControl>(back, "glass", Bounds(30, 30, 40, 40));
    glass->Fill = clMaroon;
    ShowForm();

    const QImage shot = Grab();
    EXPECT_EQ(Rgb(clMaroon), shot.pixel(31, 31)); // the control's own square
    EXPECT_EQ(Rgb(clYellow), shot.pixel(60, 35)); // the parent's window behind it
    // The parent's graphic children are not painted behind a windowed control.
    EXPECT_EQ(Rgb(clYellow), shot.pixel(60, 45));
    EXPECT_EQ(Rgb(clBlue), shot.pixel(100, 45)); // outside the control the stripe shows
    (void)stripe;
}

TEST_F(PaintTest, AParentColourReachesChildrenThatFollowIt) {
    TLogControl *box = Add(form, "box", Bounds(10, 10, 80, 60));
    TLogControl *own = Add(form, "own", Bounds(100, 10, 80, 60));
    own->SetColor(clLime);
    form->SetColor(clSilver);
    EXPECT_EQ(clSilver, box->Color());
    EXPECT_TRUE(box->ParentColor());
    EXPECT_EQ(clLime, own->Color());
    box->SetColor(clSilver); // the colour it follows already: it goes on following
    EXPECT_TRUE(box->ParentColor());
    form->Font()->SetHeight(-20);
    EXPECT_EQ(-20, box->Font()->Height());
    EXPECT_TRUE(box->ParentFont());
}

TEST_F(PaintTest, ShowHintReachesEveryChildThatFollowsItsParent) {
    TLogControl *panel = Add(form, "panel", Bounds(0, 0, 120, 100));
    TLogGraphic *label = Add<TLogGraphic>(panel, "label", Bounds(10, 10, 30, 30));
    TLogControl *own = Add(panel, "own", Bounds(50, 10, 30, 30));
    own->SetShowHint(false); // the value it has already: it still follows
    EXPECT_TRUE(own->ParentShowHint());
    own->SetShowHint(true);
    own->SetShowHint(false); // a change of its own: it stops following
    form->SetShowHint(true);
    EXPECT_TRUE(panel->ShowHint());
    EXPECT_TRUE(label->ShowHint()); // through the panel
    EXPECT_TRUE(label->ParentShowHint());
    EXPECT_FALSE(own->ShowHint());
    EXPECT_FALSE(own->ParentShowHint());
    own->SetParentShowHint(true);
    EXPECT_TRUE(own->ShowHint());
}

} // namespace
} // namespace controltest
