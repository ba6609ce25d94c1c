// The track bar's picture over its parent, its glow run on the 10 ms timer and its tool tip.
#include "tests/controls/support/ShownForm.h"
#include "tests/controls/trackbar/TrackBarFixture.h"

#include "tests/support/WindowPicture.h"

#include "platform/gdi/Color.h"
#include "platform/rtl/Object.h"
#include "platform/ui/Timer.h"

#include <cmath>
#include <limits>
#include <memory>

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
        timer->SetInterval(kNeverTicks);
        for (int i = 0; i < 100 && bar->GlowPos() != TAdvSmoothTrackBar::kNoGlow; ++i)
            Tick();
    }
    // The glow timer's tick.
    void Tick() { timer->OnTimer(timer); }

    platform::TTimer *timer = nullptr;
};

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

TEST_F(TrackBarPaintTest, TheGlowTimerRunsOnlyDuringARun) {
    for (int i = 0; i < 200 && timer->Enabled(); ++i)
        Tick(); // the run the fixture's Position asked for
    EXPECT_FALSE(timer->Enabled());
    bar->SetPosition(60);
    EXPECT_TRUE(timer->Enabled());
    int ticks = 0;
    for (; timer->Enabled() && ticks < 200; ++ticks)
        Tick();
    EXPECT_EQ(TAdvSmoothTrackBar::kNoGlow, bar->GlowPos());
    EXPECT_GT(ticks, 1);
    // A run asked for while the glow is off waits, without ticks, until it is on again.
    bar->SetGlowAnimation(false);
    bar->SetPosition(70);
    EXPECT_FALSE(timer->Enabled());
    bar->SetGlowAnimation(true);
    EXPECT_TRUE(timer->Enabled());
}

TEST_F(TrackBarPaintTest, TheToolTipFollowsTheDragAndClearsOnRelease) {
    bar->PositionToolTip = true;
    std::vector<std::string> asked;
    struct Tips : platform::TObject {
        std::vector<std::string> *texts;
        void Get(TObject *, double, std::string &text) { texts->push_back(text); }
    } tips;
    tips.texts = &asked;
    bar->OnGetToolTipText = controls::TAdvSmoothTrackBarGetToolTipText(&tips, &Tips::Get);
    Press(bar, 140, 17);
    Move(bar, 142, 17); // still 51 after the first move: asked once
    Move(bar, 141, 17);
    Move(bar, 150, 17);
    Release(bar, 150, 17);
    // The release clears the tip, so the next press asks again.
    Press(bar, 150, 17);
    Release(bar, 150, 17);
    EXPECT_EQ((std::vector<std::string>{"50.00", "51.00", "55.00", "55.00"}), asked);
    // A format that cannot take the value gives an empty tip and raises nothing.
    asked.clear();
    bar->PositionToolTipFormat = "%d";
    Press(bar, 150, 17);
    Move(bar, 160, 17);
    Release(bar, 160, 17);
    EXPECT_EQ(std::vector<std::string>{}, asked);
}

// The thumb's first grip line takes the thumb fill's border colour at alpha 120; without a
// border (clNone) that colour is white, so the line still shows, lighter than the thumb.
TEST_F(TrackBarPaintTest, TheFirstGripLineTakesTheBorderColourAndClNoneIsWhite) {
    const struct {
        platform::TColor border;
        int shade; // sign of the line's grey minus the thumb's
    } cases[] = {{platform::clNone, 1}, {platform::clWhite, 1}, {platform::clBlack, -1}};
    bar->ThumbFill()->SetColor(platform::clGray);
    bar->ThumbFill()->SetColorTo(platform::clGray);
    bar->ThumbFill()->SetGradientType(graphics::gtSolid);
    const graphics::TGPRectF r = bar->GetSliderRect();
    const int x = int(r.X + r.Width / 2), y = int(r.Y + r.Height / 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.border);
        bar->ThumbFill()->SetBorderColor(c.border);
        Pump();
        std::unique_ptr<platform::TBitmap> picture(controlstest::ShownFormTest::Render(*bar));
        controlstest::Pixels pixels(*picture);
        const int line = pixels.Gray(x, y), thumb = pixels.Gray(x - 3, y);
        EXPECT_GT(c.shade * (line - thumb), 20) << line << " over " << thumb;
    }
}

// The window shows the bar's own pixels over its parent's background and nothing of what lay in
// the window before: the antialiased edge of the fill and the corners a rounding leaves, with an
// opaque fill as much as with a translucent one.
TEST_F(TrackBarPaintTest, EveryPixelShowsTheBarOverItsParentAndNothingOlder) {
    constexpr platform::TColor kFormColor = 0x808000; // teal: neither of the colours beneath
    form->SetColor(kFormColor);
    const struct {
        const char *fill;
        int rounding;
        platform::TColor border;
        uint8_t opacity;
    } cases[] = {
        {"the main window's", 0, platform::clSilver, 255},
        {"rounded without a border", 10, platform::clNone, 255},
        {"translucent", 0, platform::clSilver, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fill);
        bar->Fill()->SetRounding(c.rounding);
        bar->Fill()->SetBorderColor(c.border);
        bar->Fill()->SetOpacity(c.opacity);
        bar->Fill()->SetOpacityTo(c.opacity);
        const QImage overMagenta = testsupport::WindowPicture(*form, *bar);
        const QImage overGreen = testsupport::WindowPicture(*form, *bar, 0xFF00FF00);
        int stale = 0;
        for (int y = 0; y < overGreen.height(); ++y)
            for (int x = 0; x < overGreen.width(); ++x)
                stale += overMagenta.pixel(x, y) != overGreen.pixel(x, y);
        EXPECT_EQ(0, stale) << "pixels showing what lay beneath the bar";
        if (c.rounding > 0) {
            // The rounded-off corner is the parent's teal, lightened a little by the edge of
            // the glass frame, which is not rounded.
            const QRgb corner = overGreen.pixel(0, 0);
            EXPECT_LT(qRed(corner), 24) << std::hex << corner;
            EXPECT_NEAR(0x80, qGreen(corner), 12) << std::hex << corner;
            EXPECT_NEAR(0x80, qBlue(corner), 12) << std::hex << corner;
        }
    }
}

} // namespace
} // namespace controltest
