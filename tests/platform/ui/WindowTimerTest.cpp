#include "platform/threads/Timing.h"
#include "platform/ui/MessageTarget.h"
#include "tests/platform/ui/UiTestFixture.h"

#include <atomic>
#include <map>
#include <thread>

namespace {

using namespace platform;

class WindowTimerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        FTarget = AllocateHWnd([this](TMessage &message) {
            if (message.Msg == WM_TIMER)
                ++Ticks[message.WParam];
        });
    }
    void TearDown() override {
        DeallocateHWnd(FTarget);
        UiTest::TearDown();
    }

    // Pumps the loop for `ms` milliseconds.
    static void PumpFor(std::uint32_t ms) {
        Application->ProcessMessagesUntil([] { return false; }, ms);
    }

    HWND FTarget = nullptr;
    std::map<WPARAM, int> Ticks;
};

TEST_F(WindowTimerTest, PeriodsBelowTenMillisecondsAreRaisedToTen) {
    ASSERT_EQ(SetTimer(FTarget, 1, 1), 1u);
    const std::uint32_t start = GetTickCount();
    PumpFor(200);
    const std::uint32_t elapsed = GetTickCount() - start;
    EXPECT_GE(Ticks[1], 1);
    EXPECT_LE(Ticks[1], static_cast<int>(elapsed / 10) + 1); // a 1 ms timer would tick ~200 times
}

TEST_F(WindowTimerTest, ALateTimerFiresOnceNotABacklog) {
    ASSERT_EQ(SetTimer(FTarget, 7, 10), 7u);
    Sleep(150); // the loop is blocked for 15 periods
    Application->ProcessMessages();
    EXPECT_EQ(Ticks[7], 1);
}

TEST_F(WindowTimerTest, TimersAreReplacedAndKilledById) {
    ASSERT_EQ(SetTimer(FTarget, 1, 10), 1u);
    ASSERT_EQ(SetTimer(FTarget, 1, 10), 1u); // restarts the same timer
    ASSERT_EQ(SetTimer(FTarget, 2, 10), 2u);
    ASSERT_TRUE(
        Application->ProcessMessagesUntil([&] { return Ticks[1] > 0 && Ticks[2] > 0; }, 10000));
    EXPECT_TRUE(KillTimer(FTarget, 1));
    EXPECT_FALSE(KillTimer(FTarget, 1));
    Ticks.clear();
    PumpFor(60);
    EXPECT_EQ(Ticks.count(1), 0u);
    EXPECT_GE(Ticks[2], 1);
}

TEST_F(WindowTimerTest, BadRequestsFailWithoutATimer) {
    EXPECT_EQ(SetTimer(FTarget, 0, 10), 0u);
    EXPECT_EQ(SetTimer(nullptr, 1, 10), 0u);
    EXPECT_FALSE(KillTimer(FTarget, 99));
    std::atomic<UINT_PTR> fromWorker{1};
    std::thread([&] { fromWorker = SetTimer(FTarget, 3, 10); }).join();
    EXPECT_EQ(fromWorker.load(), 0u);
    PumpFor(30);
    EXPECT_EQ(Ticks.count(3), 0u);
}

} // namespace
