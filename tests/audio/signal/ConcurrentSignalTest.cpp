#include "audio/buffers/RealBuffer.h"
#include "audio/signal/SignalOperations.h"
#include "audio/signal/TypedSignalPins.h"
#include "tests/audio/signal/SignalFixtures.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace audio;
using namespace audio_test;

// Buffers flow on a thread of their own while the main thread links and unlinks a sink from
// alternating sides: every link must see its start first, then buffers, then one stop.
TEST(SignalSourcePinThreads, LinksMadeAndDroppedWhileBuffersFlowSeeStartBuffersStop) {
    Watchdog watchdog(std::chrono::seconds(60), "links while buffers flow");
    Owned<platform::TComponent> owner(platform::Create<platform::TComponent>(nullptr));
    TOperationRecorder sourceLog, sinkLog;
    Owned<TConnectingRealSource> source(
        platform::Create<TConnectingRealSource>(owner.get(), sourceLog));
    Owned<TSLOWRealSinkPin> sink(
        platform::Create<TSLOWRealSinkPin>(owner.get(), nullptr, sinkLog.Event()));
    source->Notify(platform::MakeRef<TOWStartSampleRateOperation>(44100.0));

    std::atomic<bool> done{false};
    std::atomic<int> sent{0};
    std::thread clock([&] {
        const Ref<TSLRealBuffer> block = TSLRealBuffer::CreateValue(1.0, 16);
        while (!done.load()) {
            source->SubmitBuffer(block);
            ++sent;
        }
    });
    constexpr int kLinks = 200;
    for (int i = 0; i < kLinks; ++i) {
        ASSERT_TRUE(i % 2 ? source->Connect(sink.get()) : sink->Connect(source.get()));
        const int until = sent.load() + 3;
        while (sent.load() < until)
            std::this_thread::yield();
        if (i % 4 < 2)
            source->DisconnectFrom(sink.get());
        else
            sink->Disconnect();
    }
    done = true;
    clock.join();

    int links = 0;
    std::string expected = "start";
    for (const std::string &kind : sinkLog.Kinds()) {
        if (expected == "start") {
            ASSERT_EQ(kind, "start") << "link " << links;
            expected = "buffer-or-stop";
        } else if (kind == "stop") {
            ++links;
            expected = "start";
        } else {
            ASSERT_EQ(kind, "buffer") << "link " << links;
        }
    }
    EXPECT_EQ(links, kLinks);
    EXPECT_EQ(sourceLog.connects, kLinks);
}
