#include "framework/operations/StandardOperations.h"
#include "tests/framework/pins/PinFixtures.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace framework;
using namespace framework_test;

// One thread delivers without pause while another links, unlinks and replaces sinks: nothing
// hangs, and afterwards the source delivers normally with its counters back at rest.
TEST(ConcurrentLinks, DeliveriesRunWhileOtherThreadsLinkAndUnlink) {
    Watchdog dog(std::chrono::seconds(60), "concurrent links");
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<platform::TComponent>(nullptr), platform::Free);
    auto *source = platform::Create<TTestSourcePin>(owner.get());
    auto *steady = platform::Create<TTestSinkPin>(owner.get());
    ASSERT_TRUE(source->Connect(steady));
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        while (!stop)
            source->Notify(platform::MakeRef<TOWClockOperation>());
    });
    std::thread linker([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
            auto *sink = platform::Create<TTestSinkPin>(owner.get());
            sink->Connect(source);
            if (round % 2)
                sink->Disconnect();
            platform::Free(sink); // unlinks itself while deliveries run
        }
    });
    linker.join();
    stop = true;
    sender.join();
    EXPECT_EQ(source->GetSinkCount(), 1);
    steady->received.clear();
    source->Notify(platform::MakeRef<TOWStopOperation>());
    EXPECT_EQ(steady->received.size(), 1u);
    EXPECT_EQ(source->IntLock()->Snapshot().ownHolds, 0);
    platform::Free(source);
    platform::Free(steady);
}
