// A minute of random clicks, drags, wheel turns and keys over the playing main window, kept off
// the Exit tab. Nothing may crash, the only boxes are the two the frequency field shows, and
// the tone's delivery never misses a block while it plays. The seed is printed; set
// SV_MONKEY_SEED to replay a run (and SV_MONKEY_SECONDS to shorten it).
#include "tests/app/MainWindowFixture.h"
#include "tests/audio/road/BlockTap.h"

#include "platform/controls/WinControl.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kBlockSeconds = 1024.0 / 44100.0;

unsigned long EnvironmentNumber(const char *name, unsigned long otherwise) {
    const char *text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : otherwise;
}

// Keys a user may press in the window: editing, moving, confirming and some that do nothing.
const Qt::Key kKeys[] = {Qt::Key_0,        Qt::Key_1,     Qt::Key_2,       Qt::Key_4,
                         Qt::Key_5,        Qt::Key_9,     Qt::Key_Period,  Qt::Key_Comma,
                         Qt::Key_Minus,    Qt::Key_E,     Qt::Key_A,       Qt::Key_Return,
                         Qt::Key_Enter,    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Backspace,
                         Qt::Key_Delete,   Qt::Key_Left,  Qt::Key_Right,   Qt::Key_Up,
                         Qt::Key_Down,     Qt::Key_Home,  Qt::Key_End,     Qt::Key_PageUp,
                         Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Escape,  Qt::Key_F1};

class MonkeyTest : public MainWindowTest {
protected:
    MonkeyTest() : MainWindowTest(std::chrono::seconds(180)) {}

    // A random point of the window's client area, half of the time on one of its controls;
    // never on the Exit tab.
    QPoint RandomPoint() {
        const platform::TRect exitTab = form->pgKWZ->GetTabRect(form->pgExit);
        for (;;) {
            QPoint at;
            if (Chance(0.5)) {
                at = QPoint(Uniform(0, form->ClientWidth() - 1),
                            Uniform(0, form->ClientHeight() - 1));
            } else {
                platform::TControl *targets[] = {form->edtFreq, form->spWave, form->btnStart,
                                                 form->tbVol,   form->ga1,    form->Button1,
                                                 form->pgKWZ,   form->Image2};
                platform::TControl *target = targets[Uniform(0, std::size(targets) - 1)];
                const QPoint origin = OnForm(target);
                at = origin + QPoint(Uniform(0, target->Width() - 1),
                                     Uniform(0, std::min(target->Height(), 40) - 1));
            }
            // A margin round the tab: its look changes on hover, its page on a press.
            if (at.x() < exitTab.Left - 3 || at.x() > exitTab.Right + 3 ||
                at.y() < exitTab.Top - 3 || at.y() > exitTab.Bottom + 3)
                return at;
        }
    }

    QPoint OnForm(platform::TControl *control) {
        QPoint at(control->Left(), control->Top());
        for (platform::TWinControl *parent = control->Parent(); parent && parent != form.get();
             parent = parent->Parent())
            at += QPoint(parent->Left(), parent->Top());
        return at;
    }

    void Click() {
        const Qt::MouseButton button = Chance(0.8) ? Qt::LeftButton : Qt::RightButton;
        if (Chance(0.15))
            QTest::mouseDClick(Window(), button, {}, RandomPoint());
        else
            QTest::mouseClick(Window(), button, {}, RandomPoint());
    }

    void Drag() {
        const QPoint from = RandomPoint(), to = RandomPoint();
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        const int steps = Uniform(1, 12);
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(Window(), from + (to - from) * i / steps);
            platform::Application->ProcessMessages();
        }
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    }

    void Wheel() {
        const QPoint at = RandomPoint();
        QWidget *target = form->Widget()->childAt(at);
        if (!target)
            target = form->Widget();
        const QPoint local = target->mapFrom(form->Widget(), at);
        const int delta = (Chance(0.5) ? 1 : -1) * 120 * Uniform(1, 3);
        QWheelEvent wheel(local, target->mapToGlobal(local), {}, QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    void Key() {
        const Qt::Key key = kKeys[Uniform(0, std::size(kKeys) - 1)];
        const Qt::KeyboardModifiers modifiers = Chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(Window(), key, modifiers);
    }

    void SwitchPage() {
        controls::TAdvSmoothTabPage *page = Chance(0.7) ? form->pgGen : form->pgAbout;
        ClickTab(page);
    }

    // One random action, weighted toward clicks and keys.
    void Act() {
        const double pick = Real();
        if (pick < 0.35)
            Click();
        else if (pick < 0.50)
            Drag();
        else if (pick < 0.62)
            Wheel();
        else if (pick < 0.95)
            Key();
        else
            SwitchPage();
    }

    QWindow *Window() const { return form->Widget()->windowHandle(); }
    bool Chance(double p) { return Real() < p; }
    double Real() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }
    int Uniform(int low, size_t high) {
        return std::uniform_int_distribution<int>(low, int(high))(random);
    }

    std::mt19937 random;
};

TEST_F(MonkeyTest, AMinuteOfRandomInputWhilePlaying) {
    const unsigned long seed = EnvironmentNumber("SV_MONKEY_SEED", std::random_device{}());
    const auto length = std::chrono::seconds(EnvironmentNumber("SV_MONKEY_SECONDS", 60));
    std::printf("monkey seed %lu (replay with SV_MONKEY_SEED=%lu)\n", seed, seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));
    random.seed(static_cast<std::mt19937::result_type>(seed));
    Owned<audio::road::BlockTap> tap{platform::Create<audio::road::BlockTap>()};
    ASSERT_TRUE(form->sg1->OutputPin()->Connect(tap->pin));

    // Each playing session: how long it played and how many blocks the generator delivered.
    struct Session {
        Clock::time_point start;
        double seconds = 0;
        int blocksAtStart = 0;
        int blocks = 0;
    };
    std::vector<Session> sessions;
    Clock::time_point stoppedAt;
    // Notes a start or stop right after the input that made it (clicks and keys are handled
    // synchronously). A session starts when the input began: under load the generator may
    // deliver blocks before the input returns, and counting from later would make the clock
    // look ahead of time.
    const auto notePlaying = [&](Clock::time_point actedAt) {
        const bool playing = !sessions.empty() && sessions.back().seconds == 0;
        if (form->sg1->Enabled() == playing)
            return;
        const Clock::time_point now = Clock::now();
        if (playing) {
            sessions.back().seconds =
                std::chrono::duration<double>(now - sessions.back().start).count();
            sessions.back().blocks = tap->blocks - sessions.back().blocksAtStart;
            stoppedAt = now;
        } else {
            sessions.push_back({actedAt, 0, tap->blocks, 0});
        }
    };

    Clock::time_point actedAt = Clock::now();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, OnForm(form->btnStart) + QPoint(10, 10));
    ASSERT_TRUE(form->sg1->Enabled());
    notePlaying(actedAt);
    const auto end = Clock::now() + length;
    int actions = 0;
    while (Clock::now() < end) {
        actedAt = Clock::now();
        Act();
        notePlaying(actedAt);
        ++actions;
        platform::Application->ProcessMessages();
        if (Chance(0.2))
            RunFor(std::chrono::milliseconds(Uniform(1, 30)));
        ASSERT_FALSE(platform::Application->Terminated()) << "seed " << seed;
        // A user who stopped the tone starts it again after a while.
        if (!form->sg1->Enabled() && Clock::now() - stoppedAt > 300ms &&
            form->btnStart->Showing()) {
            actedAt = Clock::now();
            form->btnStart->Click();
            notePlaying(actedAt);
        }
    }
    if (form->sg1->Enabled()) {
        actedAt = Clock::now();
        form->btnStop->Click();
        notePlaying(actedAt);
    }
    // The device plays out every block written to it.
    ASSERT_TRUE(PlayOut());

    for (const ShownBox &box : boxes)
        EXPECT_EQ("Entry Error", box.caption) << box.text << " (seed " << seed << ")";
    for (const std::string &shown : Shown)
        EXPECT_NE(std::string::npos, shown.find("is not a valid floating point value"))
            << shown << " (seed " << seed << ")";

    // The clock never delivers ahead of time, and every delivered block reached the device.
    // How close it kept to time depends on the machine's load, so that is reported, not failed.
    double seconds = 0;
    int sessionBlocks = 0;
    for (const Session &session : sessions) {
        seconds += session.seconds;
        sessionBlocks += session.blocks;
        EXPECT_LE(session.blocks, session.seconds / kBlockSeconds + 2.0)
            << "a session of " << session.seconds << " s";
    }
    EXPECT_EQ(tap->blocks, Calls(platform::WaveCall::Write)) << "seed " << seed;
    std::printf("monkey: %d actions, %zu boxes, %zu errors shown; %zu sessions playing %.1f s, "
                "%d blocks delivered (%.0f%% of the time's), %ld written, %ld underruns\n",
                actions, boxes.size(), Shown.size(), sessions.size(), seconds, tap->blocks.load(),
                seconds > 0 ? 100.0 * sessionBlocks * kBlockSeconds / seconds : 0.0,
                Calls(platform::WaveCall::Write), Calls(platform::WaveCall::Underrun));
}

} // namespace
