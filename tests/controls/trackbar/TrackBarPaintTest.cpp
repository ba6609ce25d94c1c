// The track bar's picture over its parent, its glow run on the 10 ms timer and its tool tip.
#include "tests/controls/trackbar/TrackBarFixture.h"

#include "platform/commctrl/ToolTipWindow.h"
#include "platform/rtl/Object.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <limits>

namespace controltest {
namespace {

using controls::TAdvSmoothTrackBar;

class TrackBarPaintTest : public TrackBarTest {
protected:
    // The glow timer runs on our ticks only; the run the fixture's Position started has ended.
    void SetUp() override {
        TrackBarTest::SetUp();
        for (int i = 0; i < bar->ComponentCount(); ++i)
            if (auto *found = dynamic_cast<platform::TTimer *>(bar->Components(i)))
                timer = found;
        ASSERT_NE(nullptr, timer);
        timer->SetEnabled(false);
        for (int i = 0; i < 100 && bar->GlowPos() != TAdvSmoothTrackBar::kNoGlow; ++i)
            Tick();
    }
    // The slider as the form shows it.
    QImage Render() {
        bar->Invalidate();
        Pump();
        return form->Widget()
            ->grab(QRect(bar->Left(), bar->Top(), bar->Width(), bar->Height()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The glow timer's tick.
    void Tick() { timer->OnTimer(timer); }

    platform::TTimer *timer = nullptr;
};

TEST_F(TrackBarPaintTest, TheLevelSliderShowsItsThumbOverADarkTrack) {
    form->SetColor(platform::clRed);
    bar->ThumbFill()->SetColor(platform::clGray);
    bar->ThumbFill()->SetColorTo(platform::clGray);
    const QImage image = Render();
    const QColor track = image.pixelColor(30, 3);
    EXPECT_LT(track.red() + track.green() + track.blue(), 3 * 120) << "dark track, under glass";
    const QColor thumb = image.pixelColor(130, 17);
    EXPECT_NEAR(thumb.red(), thumb.blue(), 40) << "grey thumb";
    EXPECT_GT(thumb.red(), 100);
    // A translucent fill shows the parent behind it.
    bar->Fill()->SetOpacity(0);
    bar->Fill()->SetOpacityTo(0);
    const QColor behind = Render().pixelColor(30, 3);
    EXPECT_GT(behind.red(), behind.blue() + 60) << "the red parent shows through";
}

TEST_F(TrackBarPaintTest, DegenerateScalesAndFormatsPaintWithoutRaising) {
    std::vector<double> drawn;
    struct Numbers : platform::TObject {
        std::vector<double> *values;
        void Draw(TObject *, double value, std::string &, bool &, bool &) {
            values->push_back(value);
        }
    } numbers;
    numbers.values = &drawn;
    bar->OnDrawNumber = controls::TAdvSmoothTrackBarDrawNumber(&numbers, &Numbers::Draw);
    struct Case {
        double minimum, maximum, step;
        std::string format;
        size_t labels;
    };
    const Case cases[] = {
        {0, 100, 1, "%g db", 101},
        {0, 0.4, 1, "%g db", 1},         // below half a step: only Minimum
        {0, 100, 20, "%d", 6},           // a format that cannot take a real: empty labels
        {0, 1e300, 1e-300, "%g", 10001}, // an infinite count stops at the cap
    };
    for (const Case &c : cases) {
        bar->SetMinimum(c.minimum);
        bar->SetMaximum(c.maximum);
        bar->SetStep(c.step);
        bar->SetValueFormat(c.format);
        Pump();
        drawn.clear();
        bar->Repaint();
        EXPECT_EQ(c.labels, drawn.size()) << c.maximum << " step " << c.step;
        EXPECT_EQ(c.minimum, drawn.empty() ? -1 : drawn.front());
    }
}

TEST_F(TrackBarPaintTest, AGlowRunSweepsToTheThumbOnceAndEnds) {
    bar->SetPosition(40);
    EXPECT_EQ(TAdvSmoothTrackBar::kNoGlow, bar->GlowPos());
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(-30, bar->GlowPos());
    bar->SetPosition(60); // no restart; the run goes on to the new thumb at 142.8
    EXPECT_EQ(-30, bar->GlowPos());
    for (int i = 0; i < 57; ++i)
        Tick();
    EXPECT_EQ(141, bar->GlowPos());
    Tick();
    EXPECT_EQ(TAdvSmoothTrackBar::kNoGlow, bar->GlowPos());
    Tick();
    EXPECT_EQ(TAdvSmoothTrackBar::kNoGlow, bar->GlowPos()) << "no run without a change";
    bar->SetGlowAnimation(false);
    bar->SetPosition(70);
    Tick();
    EXPECT_EQ(TAdvSmoothTrackBar::kNoGlow, bar->GlowPos());
}

TEST_F(TrackBarPaintTest, TheToolTipFollowsTheDragAndClearsOnRelease) {
    bar->PositionToolTip = true;
    std::vector<std::u16string> shown;
    const auto tip = [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = dynamic_cast<platform::ToolTipWindow *>(widget))
                return window->isVisible() ? window->ShownText() : u"";
        return std::u16string(u"(no window)");
    };
    Press(bar, 140, 17);
    shown.push_back(tip());
    Move(bar, 150, 17);
    shown.push_back(tip());
    Release(bar, 150, 17);
    shown.push_back(tip());
    EXPECT_EQ((std::vector<std::u16string>{u"50.00", u"55.00", u""}), shown);
    // A format that cannot take the value shows nothing and raises nothing.
    bar->PositionToolTipFormat = "%d";
    Press(bar, 150, 17);
    EXPECT_EQ(u"", tip());
    Release(bar, 150, 17);
}

} // namespace
} // namespace controltest
