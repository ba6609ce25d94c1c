#include "platform/ui/MessageTarget.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/MainThread.h"
#include "tests/platform/ui/UiTestFixture.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace platform;

constexpr UINT kPrivateMessage = 0x8600;

class MessageTargetTest : public UiTest {};

TEST_F(MessageTargetTest, MessagesPostedFromManyThreadsArriveOnTheMainThreadInOrder) {
    constexpr int kThreads = 4, kPerThread = 200;
    std::map<WPARAM, std::vector<LPARAM>> received; // sender -> sequence numbers
    bool allOnMain = true;
    HWND target = AllocateHWnd([&](TMessage &message) {
        allOnMain = allOnMain && IsMainThread();
        if (message.Msg == kPrivateMessage)
            received[message.WParam].push_back(message.LParam);
    });
    std::vector<std::thread> senders;
    for (WPARAM sender = 0; sender < kThreads; ++sender)
        senders.emplace_back([=] {
            for (LPARAM n = 0; n < kPerThread; ++n)
                EXPECT_TRUE(PostMessage(target, kPrivateMessage, sender, n));
        });
    for (auto &sender : senders)
        sender.join();
    const auto count = [&] {
        std::size_t total = 0;
        for (const auto &entry : received)
            total += entry.second.size();
        return total;
    };
    ASSERT_TRUE(PumpUntil([&] { return count() == kThreads * kPerThread; }));
    EXPECT_TRUE(allOnMain);
    for (const auto &[sender, sequence] : received)
        for (LPARAM n = 0; n < kPerThread; ++n)
            ASSERT_EQ(sequence[n], n) << "sender " << sender;
    DeallocateHWnd(target);
}

TEST_F(MessageTargetTest, MessagesForAGoneTargetAreRefusedOrDropped) {
    int handled = 0;
    HWND target = AllocateHWnd([&](TMessage &) { ++handled; });
    EXPECT_TRUE(PostMessage(target, kPrivateMessage, 0, 0));
    DeallocateHWnd(target); // before the loop ran
    EXPECT_FALSE(PostMessage(target, kPrivateMessage, 0, 0));
    EXPECT_FALSE(PostMessage(nullptr, kPrivateMessage, 0, 0));
    EXPECT_EQ(SendMessage(target, kPrivateMessage, 0, 0), 0);
    DeallocateHWnd(target); // twice is harmless
    Application->ProcessMessages();
    EXPECT_EQ(handled, 0);
    // Handles are not reused: a new target never receives the old one's messages.
    HWND next = AllocateHWnd([](TMessage &) {});
    EXPECT_NE(next, target);
    DeallocateHWnd(next);
}

TEST_F(MessageTargetTest, ATargetMayFreeItselfFromItsHandler) {
    int handled = 0;
    HWND target = nullptr;
    target = AllocateHWnd([&](TMessage &) {
        ++handled;
        DeallocateHWnd(target);
    });
    PostMessage(target, kPrivateMessage, 0, 0);
    PostMessage(target, kPrivateMessage, 0, 0);
    PumpUntil([&] { return handled > 0; });
    Application->ProcessMessages();
    EXPECT_EQ(handled, 1);
}

TEST_F(MessageTargetTest, ATargetMadeOnAWorkerIsServedByTheMainLoop) {
    HWND target = nullptr;
    std::atomic<bool> onMain{false};
    std::thread([&] {
        target = AllocateHWnd([&](TMessage &) { onMain = IsMainThread(); });
        PostMessage(target, kPrivateMessage, 0, 0);
    }).join();
    ASSERT_TRUE(PumpUntil([&] { return onMain.load(); }));
    std::thread([&] { DeallocateHWnd(target); }).join();
    EXPECT_FALSE(PostMessage(target, kPrivateMessage, 0, 0));
    Application->ProcessMessages(); // the deletion happens here, on the main thread
}

TEST_F(MessageTargetTest, SendMessageRunsAtOnceOnTheMainThread) {
    HWND target = AllocateHWnd([](TMessage &message) {
        if (message.Msg == kPrivateMessage + 1)
            throw std::runtime_error("sent and failed");
        message.Result = static_cast<LRESULT>(message.WParam + message.LParam);
    });
    EXPECT_EQ(SendMessage(target, kPrivateMessage, 40, 2), 42);
    EXPECT_THROW(SendMessage(target, kPrivateMessage + 1, 0, 0), std::runtime_error);
    std::atomic<bool> refused{false};
    std::thread([&] {
        try {
            SendMessage(target, kPrivateMessage, 0, 0);
        } catch (const platform::Exception &) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused.load());
    EXPECT_EQ(DefWindowProc(target, kPrivateMessage, 1, 2), 0);
    DeallocateHWnd(target);
}

} // namespace
