#include "platform/threads/Thread.h"
#include "platform/rtl/Exceptions.h"
#include "platform/threads/Event.h"
#include "platform/threads/Timing.h"
#include "tests/support/Watchdog.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>
#include <string>

namespace {

using platform::Create;
using platform::Free;
using platform::TEvent;
using platform::TThread;

// Runs a function as its Execute.
class FunctionThread : public TThread {
public:
    FunctionThread(std::string name, std::function<void(FunctionThread &)> body)
        : TThread(std::move(name)), FBody(std::move(body)) {}

protected:
    void Execute() override { FBody(*this); }

private:
    std::function<void(FunctionThread &)> FBody;
};

class ThreadTest : public testing::Test {
    Watchdog FGuard{std::chrono::seconds(30), "thread test"};
};

// A derived constructor that is slow to finish: the body must still see its work.
class SlowlyBuiltThread : public TThread {
public:
    SlowlyBuiltThread() : TThread("slow") {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        FValue = 42;
    }
    int Seen() const { return FSeen; }

protected:
    void Execute() override { FSeen = FValue; }

private:
    int FValue = 0;
    int FSeen = -1;
};

TEST_F(ThreadTest, StartsOnlyAfterTheDerivedConstructorFinished) {
    SlowlyBuiltThread *thread = Create<SlowlyBuiltThread>();
    thread->WaitFor();
    EXPECT_EQ(thread->Seen(), 42);
    Free(thread);
}

TEST_F(ThreadTest, ExceptionsEndTheThreadNotTheProcess) {
    const std::function<void()> throwers[] = {
        [] { throw std::runtime_error("body failed"); },
        [] { throw 7; },
    };
    for (const auto &thrower : throwers) {
        auto *thread = Create<FunctionThread>("thrower", [&](FunctionThread &) { thrower(); });
        thread->WaitFor();
        EXPECT_TRUE(thread->Finished());
        Free(thread);
    }
}

TEST_F(ThreadTest, TerminateEndsALoopingBodyAndWaitForReturns) {
    std::atomic<int> rounds{0};
    auto *thread = Create<FunctionThread>("loop", [&](FunctionThread &self) {
        while (!self.Terminated()) {
            ++rounds;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    while (rounds.load() == 0)
        std::this_thread::yield();
    EXPECT_FALSE(thread->Finished());
    thread->Terminate();
    thread->WaitFor();
    EXPECT_TRUE(thread->Finished());
    thread->WaitFor(); // a second wait returns at once
    Free(thread);
}

TEST_F(ThreadTest, FreeTerminatesAndWaitsWhileTheObjectIsWhole) {
    std::atomic<bool> ended{false};
    auto *thread = Create<FunctionThread>("deleted", [&](FunctionThread &self) {
        while (!self.Terminated())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ended = true;
    });
    Free(thread);
    EXPECT_TRUE(ended.load());
}

// Frees itself from its own body, as a clock told to terminate from its own event does.
class SelfFreeingThread : public TThread {
public:
    explicit SelfFreeingThread(TEvent &destroyed) : TThread("self"), FDestroyed(destroyed) {}
    ~SelfFreeingThread() override { FDestroyed.SetEvent(); }

protected:
    void Execute() override {
        SetFreeOnTerminate(true);
        Terminate();
    }

private:
    TEvent &FDestroyed;
};

TEST_F(ThreadTest, FreeOnTerminateDeletesTheObjectOnItsOwnThread) {
    TEvent destroyed;
    Create<SelfFreeingThread>(destroyed);
    EXPECT_TRUE(destroyed.WaitFor(10000));
}

TEST_F(ThreadTest, WaitForFromTheThreadItselfIsAnError) {
    std::atomic<bool> refused{false};
    auto *thread = Create<FunctionThread>("self-wait", [&](FunctionThread &self) {
        try {
            self.WaitFor();
        } catch (const platform::Exception &) {
            refused = true;
        }
    });
    thread->WaitFor();
    EXPECT_TRUE(refused.load());
    Free(thread);
}

TEST_F(ThreadTest, IdsAreThoseOfTheRunningThread) {
    std::atomic<platform::TThreadID> inside{0};
    auto *thread = Create<FunctionThread>(
        "ids", [&](FunctionThread &) { inside = platform::GetCurrentThreadId(); });
    const platform::TThreadID id = thread->ThreadID();
    thread->WaitFor();
    EXPECT_NE(id, 0u);
    EXPECT_EQ(id, inside.load());
    EXPECT_NE(id, platform::GetCurrentThreadId());
    Free(thread);
}

TEST_F(ThreadTest, NamesAreCutTo15BytesOnACharacterBoundary) {
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"sg1.TSLClockGen", "sg1.TSLClockGen"},
        {"out1.TSLNotifyThread", "out1.TSLNotifyT"},
        {"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4", // 8 x U+00E4
         "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4"},
        {"", ""},
    };
    for (const auto &c : cases) {
        std::string shown;
        auto *thread = Create<FunctionThread>(c.given, [&](FunctionThread &) {
            char name[16] = {};
            pthread_getname_np(pthread_self(), name, sizeof name);
            shown = name;
        });
        thread->WaitFor();
        EXPECT_EQ(shown, c.shown) << c.given;
        EXPECT_EQ(thread->Name(), c.given);
        Free(thread);
    }
}

TEST_F(ThreadTest, PriorityAppliesToTheRunningThreadAsFarAsPermitted) {
    TEvent asked(false), answered(false);
    std::atomic<int> policy{-1};
    auto *thread = Create<FunctionThread>("prio", [&](FunctionThread &self) {
        while (asked.WaitFor(platform::INFINITE) && !self.Terminated()) {
            int current = -1;
            sched_param param{};
            pthread_getschedparam(pthread_self(), &current, &param);
            policy = current;
            answered.SetEvent();
        }
    });
    const auto policyAfter = [&](platform::TThreadPriority priority) {
        thread->SetPriority(priority);
        asked.SetEvent();
        EXPECT_TRUE(answered.WaitFor(10000));
        return policy.load();
    };
    // Lowering is always permitted; raising to real time falls back silently when it is not.
    EXPECT_EQ(policyAfter(platform::tpIdle), SCHED_IDLE);
    EXPECT_EQ(policyAfter(platform::tpNormal), SCHED_OTHER);
    EXPECT_EQ(policyAfter(platform::tpHighest), SCHED_OTHER) << "only time-critical is real-time";
    const int realTime = policyAfter(platform::tpTimeCritical);
    EXPECT_TRUE(realTime == SCHED_FIFO || realTime == SCHED_OTHER) << realTime;
    EXPECT_EQ(thread->Priority(), platform::tpTimeCritical);
    thread->Terminate();
    asked.SetEvent();
    Free(thread);
}

} // namespace
