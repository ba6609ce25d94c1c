#include "platform/rtl/Exceptions.h"
#include "platform/threads/Event.h"
#include "platform/threads/Timing.h"
#include "platform/ui/MainThread.h"
#include "platform/ui/MessageTarget.h"
#include "tests/platform/ui/UiTestFixture.h"
#include "tests/support/FreshProcess.h"

#include <QTimer>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using namespace platform;

constexpr UINT kPrivateMessage = 0x8600;

class ApplicationTest : public UiTest {};

TEST_F(ApplicationTest, TheTestMainRunsOnTheMainThread) {
    EXPECT_NE(MainThreadID(), 0u);
    EXPECT_TRUE(IsMainThread());
    std::atomic<bool> workerIsMain{true};
    std::thread([&] { workerIsMain = IsMainThread(); }).join();
    EXPECT_FALSE(workerIsMain.load());
}

// Posts one message that throws `thrown`, then one that does not: the loop goes on.
template <class Thrown> int DeliverThrowing(Thrown thrown) {
    int after = 0;
    HWND target = AllocateHWnd([&](TMessage &message) {
        if (message.WParam == 0)
            throw thrown;
        ++after;
    });
    PostMessage(target, kPrivateMessage, 0, 0);
    PostMessage(target, kPrivateMessage, 1, 0);
    Application->ProcessMessagesUntil([&] { return after == 1; }, 10000);
    DeallocateHWnd(target);
    return after;
}

TEST_F(ApplicationTest, EscapedExceptionsGoToOnExceptionAndTheLoopGoesOn) {
    std::vector<std::string> caught;
    Application->SetOnException(
        [&](const std::exception &error) { caught.push_back(error.what()); });
    EXPECT_EQ(DeliverThrowing(std::runtime_error("handler failed")), 1);
    EXPECT_EQ(caught, std::vector<std::string>{"handler failed"});
    EXPECT_TRUE(Shown.empty());
}

TEST_F(ApplicationTest, WithoutOnExceptionTheMessageIsShownUnderTheTitle) {
    const std::string title = Application->Title();
    Application->SetTitle("Sonvexa");
    DeliverThrowing(std::runtime_error("Can't open audio device."));
    DeliverThrowing(17); // not an exception object: an empty message
    Application->SetOnException([](const std::exception &) { throw std::runtime_error("again"); });
    DeliverThrowing(std::runtime_error("first"));
    Application->SetTitle(title);
    EXPECT_EQ(Shown, (std::vector<std::string>{"Sonvexa|Can't open audio device.", "Sonvexa|",
                                               "Sonvexa|again."}));
}

TEST_F(ApplicationTest, ShownMessagesEndWithAStopUnlessTheLastCharacterSortsBeforeIt) {
    const std::pair<const char *, const char *> cases[] = {
        {"Overflow", "Overflow."},  {"Done.", "Done."}, {"Stop!", "Stop!"}, // '!' sorts before '.'
        {"(see log)", "(see log)"},                                         // so does ')'
        {"Really?", "Really?."},                                            // '?' sorts after it
        {"Value 12", "Value 12."},  {"", ""},
    };
    for (const auto &[message, shown] : cases) {
        Shown.clear();
        Application->ShowException(std::runtime_error(message));
        EXPECT_EQ(std::vector<std::string>{"|" + std::string(shown)}, Shown) << message;
    }
}

TEST_F(ApplicationTest, ExceptionsFromOtherEventHandlersReachTheApplicationToo) {
    std::vector<std::string> caught;
    Application->SetOnException(
        [&](const std::exception &error) { caught.push_back(error.what()); });
    QTimer::singleShot(0, [] { throw std::runtime_error("stray"); });
    EXPECT_TRUE(PumpUntil([&] { return !caught.empty(); }));
    EXPECT_EQ(caught, std::vector<std::string>{"stray"});
}

TEST_F(ApplicationTest, ProcessMessagesUntilGivesUpAtTheTimeout) {
    EXPECT_FALSE(Application->ProcessMessagesUntil([] { return false; }, 20));
    EXPECT_TRUE(Application->ProcessMessagesUntil([] { return true; }, 0));
    std::atomic<bool> refused{false};
    std::thread([&] {
        try {
            Application->ProcessMessagesUntil([] { return true; }, 0);
        } catch (const platform::Exception &) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused.load());
}

// What Run meets from start to end, one bit per fault.
int RunUntilTerminatedFromAnotherThread() {
    int handled = 0;
    TEvent handledInRun;
    HWND target = AllocateHWnd([&](TMessage &) {
        ++handled;
        handledInRun.SetEvent();
    });
    // The worker ends the loop only once the loop has handled its message, however slow.
    std::thread worker([&] {
        PostMessage(target, kPrivateMessage, 0, 0);
        handledInRun.WaitFor(INFINITE);
        Application->Terminate();
    });
    int faults = Application->Terminated() ? 1 : 0;
    Application->Run();
    worker.join();
    faults |= handled == 1 ? 0 : 2;
    faults |= Application->Terminated() ? 0 : 4;
    Application->Run(); // returns at once once terminated
    DeallocateHWnd(target);
    return faults;
}

// Terminate is final for the process, and every later modal loop (a message box, a popup menu)
// would return at once: the test runs in a fresh run of the test program.
TEST_F(ApplicationTest, RunHandlesMessagesUntilTerminatedFromAnyThread) {
    if (RanInAFreshProcess()) {
        EXPECT_FALSE(Application->Terminated()) << "the test program's loop goes on";
        return;
    }
    EXPECT_EQ(RunUntilTerminatedFromAnotherThread(), 0)
        << "1: terminated before Run, 2: the message not handled once, 4: not terminated after";
}

} // namespace
