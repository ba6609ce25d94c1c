#include "framework/handoff/MainThreadNotify.h"
#include "framework/handoff/NotifyThread.h"
#include "platform/rtl/Component.h"
#include "platform/threads/ThreadId.h"
#include "platform/ui/Application.h"
#include "platform/ui/MainThread.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace framework;

namespace {

/// Records the runs of a notifier's handler.
struct Handler : platform::TObject {
    void OnNotify(platform::TObject *) {
        EXPECT_TRUE(platform::IsMainThread());
        EXPECT_FALSE(running.exchange(true)) << "handler runs concurrently";
        ++runs;
        running = false;
    }
    std::atomic<int> runs{0};
    std::atomic<bool> running{false};
};

bool PumpUntil(const std::function<bool()> &done) {
    return platform::Application->ProcessMessagesUntil(done, 5000);
}

} // namespace

TEST(MainThreadNotify, RunsAtOnceOnTheMainThreadUnlessForced) {
    Handler handler;
    TSLMainThreadNotify notifier(platform::TNotifyEvent(&handler, &Handler::OnNotify));
    notifier.Notify(false);
    EXPECT_EQ(handler.runs, 1);
    EXPECT_FALSE(notifier.Signaled());
    notifier.Notify(true);
    EXPECT_EQ(handler.runs, 1);
    EXPECT_TRUE(notifier.Signaled());
    EXPECT_TRUE(PumpUntil([&] { return handler.runs == 2; }));
    EXPECT_FALSE(notifier.Signaled());
}

TEST(MainThreadNotify, RequestsBeforeTheLoopRunsCollapseIntoOne) {
    Watchdog dog(std::chrono::seconds(20), "notifier collapse");
    Handler handler;
    TSLMainThreadNotify notifier(platform::TNotifyEvent(&handler, &Handler::OnNotify));
    std::thread([&] {
        for (int i = 0; i < 10; ++i)
            notifier.Notify(false);
    }).join();
    EXPECT_TRUE(PumpUntil([&] { return handler.runs == 1; }));
    platform::Application->ProcessMessages();
    EXPECT_EQ(handler.runs, 1);
}

// A message posted for a notifier that is freed meanwhile finds nothing, even when a new
// notifier takes the same address.
TEST(MainThreadNotify, MessageOfAFreedNotifierIsIgnored) {
    Handler first, second;
    auto notifier =
        std::make_unique<TSLMainThreadNotify>(platform::TNotifyEvent(&first, &Handler::OnNotify));
    TSLMainThreadNotify keepsNodeAlive(platform::TNotifyEvent(&first, &Handler::OnNotify));
    notifier->Notify(true);
    notifier.reset();
    auto reused =
        std::make_unique<TSLMainThreadNotify>(platform::TNotifyEvent(&second, &Handler::OnNotify));
    platform::Application->ProcessMessages();
    platform::Application->ProcessMessages();
    EXPECT_EQ(first.runs, 0);
    EXPECT_EQ(second.runs, 0);
}

TEST(MainThreadNotify, ManyThreadsHandOffToTheMainThreadOnly) {
    Watchdog dog(std::chrono::seconds(60), "notifier threads");
    Handler handler;
    TSLMainThreadNotify notifier(platform::TNotifyEvent(&handler, &Handler::OnNotify));
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i)
                notifier.Notify(false);
            ++finished;
        });
    int runsAfterLast = -1;
    EXPECT_TRUE(PumpUntil([&] {
        if (finished == 4 && runsAfterLast < 0)
            runsAfterLast = handler.runs;
        return runsAfterLast >= 0 && !notifier.Signaled();
    }));
    for (auto &w : workers)
        w.join();
    platform::Application->ProcessMessages();
    EXPECT_GE(handler.runs, 1);
    EXPECT_FALSE(notifier.Signaled()) << "a request after the last run would be pending";
}

namespace {

/// Records the order of a notify thread's runs.
struct Sequence : platform::TObject {
    void OnNotify(TSLNotifyThread *) {
        threadId = platform::GetCurrentThreadId();
        ++runs;
    }
    std::atomic<int> runs{0};
    std::atomic<uint32_t> threadId{0};
};

} // namespace

TEST(NotifyThread, RunsOncePerNotifyOffTheCallersThread) {
    Watchdog dog(std::chrono::seconds(20), "notify thread");
    Sequence sequence;
    auto *thread = platform::Create<TSLNotifyThread>(
        nullptr, TSLNotifyThreadEvent(&sequence, &Sequence::OnNotify));
    for (int i = 0; i < 50; ++i)
        thread->Notify();
    while (sequence.runs < 50)
        std::this_thread::yield();
    EXPECT_NE(sequence.threadId.load(), platform::GetCurrentThreadId());
    platform::Free(thread);
    EXPECT_EQ(sequence.runs, 50);
}

TEST(NotifyThread, NamedAfterItsOwnerAndRunsAtTheHighestPriority) {
    Watchdog dog(std::chrono::seconds(20), "notify thread names");
    Sequence sequence;
    const TSLNotifyThreadEvent handler(&sequence, &Sequence::OnNotify);
    auto *named = platform::Create<platform::TComponent>(nullptr);
    named->SetName("out1");
    auto *unnamed = platform::Create<platform::TComponent>(nullptr);
    const struct {
        platform::TComponent *owner;
        const char *name;
    } cases[] = {{named, "out1.TSLNotifyThread"}, {unnamed, "TComponent.TSLNotifyThread"}};
    for (const auto &c : cases) {
        auto *thread = platform::Create<TSLNotifyThread>(c.owner, handler);
        EXPECT_EQ(thread->Name(), c.name);
        EXPECT_EQ(thread->Priority(), platform::tpHighest);
        platform::Free(thread);
    }
    platform::Free(named);
    platform::Free(unnamed);
}
