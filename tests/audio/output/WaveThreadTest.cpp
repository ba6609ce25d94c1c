#include "audio/output/WaveThread.h"

#include "platform/rtl/Component.h"
#include "platform/threads/Event.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace audio {
namespace {

using platform::HWAVEOUT;
using platform::WAVEHDR;

// Records the messages the wave thread hands over; can hold the handler until released and
// can throw once.
class Handler : public platform::TObject {
public:
    void Process(uint32_t uMsg, HWAVEOUT hwo, WAVEHDR *header) {
        entered.SetEvent();
        release.WaitFor(platform::INFINITE);
        std::lock_guard lock(mutex);
        seen.push_back({uMsg, hwo, header});
        if (throwOnce) {
            throwOnce = false;
            throw std::runtime_error("handler failed");
        }
    }
    size_t Count() {
        std::lock_guard lock(mutex);
        return seen.size();
    }

    struct Seen {
        uint32_t uMsg;
        HWAVEOUT hwo;
        WAVEHDR *header;
        bool operator==(const Seen &) const = default;
    };
    std::mutex mutex;
    std::vector<Seen> seen;
    bool throwOnce = false;
    platform::TEvent entered{false, false};
    platform::TEvent release{true, true};
};

bool WaitUntil(const std::function<bool()> &done) {
    for (int i = 0; i < 5000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

struct WaveThreadTest : testing::Test {
    Owned<TALWaveThread> Start(const platform::TComponent *owner = nullptr) {
        return Owned<TALWaveThread>(platform::Create<TALWaveThread>(
            owner, TALWaveProcessMessage(&handler, &Handler::Process)));
    }
    Handler handler;
    WAVEHDR headers[3]{};
};

TEST_F(WaveThreadTest, IsNamedAfterItsOwner) {
    platform::TComponent owner(nullptr);
    owner.SetName("out1");
    EXPECT_EQ(Start(&owner)->Name(), "out1.TALWaveThread");
    EXPECT_EQ(Start()->Name(), ".TALWaveThread");
}

TEST_F(WaveThreadTest, HandsRecordsOverInPushOrderOutsideTheListLock) {
    handler.release.ResetEvent();
    auto thread = Start();
    thread->PushRecord(957, 4, &headers[0]);
    ASSERT_TRUE(handler.entered.WaitFor(5000));
    // The handler runs without the list lock: pushing and clearing do not wait for it.
    thread->PushRecord(957, 4, &headers[1]);
    thread->PushRecord(956, 4, &headers[2]);
    handler.release.SetEvent();
    ASSERT_TRUE(WaitUntil([&] { return handler.Count() == 3; }));
    EXPECT_EQ(handler.seen,
              (std::vector<Handler::Seen>{
                  {957, 4, &headers[0]}, {957, 4, &headers[1]}, {956, 4, &headers[2]}}));
}

TEST_F(WaveThreadTest, ClearedRecordsAreNeverHandled) {
    handler.release.ResetEvent();
    auto thread = Start();
    thread->PushRecord(957, 1, &headers[0]);
    ASSERT_TRUE(handler.entered.WaitFor(5000));
    thread->PushRecord(957, 1, &headers[1]);
    thread->ClearRecords();
    handler.release.SetEvent();
    thread->PushRecord(957, 1, &headers[2]);
    ASSERT_TRUE(WaitUntil([&] { return handler.Count() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(handler.Count(), 2u);
    EXPECT_EQ(handler.seen[1].header, &headers[2]);
}

TEST_F(WaveThreadTest, TerminateEndsAWaitingThreadAndLaterPushesAreDropped) {
    auto thread = Start();
    thread->Terminate();
    EXPECT_TRUE(thread->Finished());
    thread->PushRecord(957, 1, &headers[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(handler.Count(), 0u);
}

TEST_F(WaveThreadTest, AFailingHandlerDoesNotEndTheThread) {
    handler.throwOnce = true;
    auto thread = Start();
    thread->PushRecord(957, 1, &headers[0]);
    thread->PushRecord(957, 1, &headers[1]);
    ASSERT_TRUE(WaitUntil([&] { return handler.Count() == 2; }));
    EXPECT_FALSE(thread->Finished());
}

} // namespace
} // namespace audio
