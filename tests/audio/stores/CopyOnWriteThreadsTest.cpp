#include "audio/buffers/IntegerBuffer.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using namespace audio;

namespace {

constexpr std::uint32_t kElements = 256;

bool AllEqual(TSLIntegerBuffer &buffer, std::int32_t value) {
    const std::int32_t *data = buffer.Read();
    return buffer.GetSize() == kElements &&
           std::all_of(data, data + kElements, [value](std::int32_t v) { return v == value; });
}

} // namespace

// Threads copy one shared block and write their copies at once: each write unshares, and
// nobody ever sees another thread's values.
TEST(CopyOnWriteThreads, WritersUnshareAStoreOthersStillRead) {
    Watchdog watchdog(std::chrono::seconds(120), "copy-on-write writers");
    const Ref<TSLIntegerBuffer> original = TSLIntegerBuffer::CreateValue(7, kElements);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([shared = original->MakeCopy(), t, &wrong] {
            for (int round = 0; round < 300; ++round) {
                const Ref<TSLIntegerBuffer> mine = shared->MakeCopy().As<TSLIntegerBuffer>();
                if (!AllEqual(*mine, 7))
                    ++wrong;
                const std::int32_t value = t * 1000 + round;
                mine->SetValue(value);
                mine->AddValue(1);
                if (!AllEqual(*mine, value + 1))
                    ++wrong;
            }
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_TRUE(AllEqual(*original, 7));
}

// The road's hand-off: a producer refills its one buffer for every block while a consumer
// still reads the copies it was handed.
TEST(CopyOnWriteThreads, AProducerRefillsWhileAConsumerReadsItsCopies) {
    Watchdog watchdog(std::chrono::seconds(120), "copy-on-write hand-off");
    constexpr int kBlocks = 2000;
    std::mutex section;
    std::condition_variable ready;
    std::deque<Ref<ISLData>> queue;
    std::atomic<int> wrong{0};
    std::thread consumer([&] {
        for (int block = 0; block < kBlocks; ++block) {
            Ref<ISLData> copy;
            {
                std::unique_lock lock(section);
                ready.wait(lock, [&] { return !queue.empty(); });
                copy = queue.front();
                queue.pop_front();
            }
            if (!AllEqual(*copy.As<TSLIntegerBuffer>(), block))
                ++wrong;
        }
    });
    const Ref<TSLIntegerBuffer> block = TSLIntegerBuffer::CreateSize(kElements);
    for (int i = 0; i < kBlocks; ++i) {
        block->SetValue(i);
        std::lock_guard lock(section);
        queue.push_back(block->MakeCopy());
        ready.notify_one();
    }
    consumer.join();
    EXPECT_EQ(wrong.load(), 0);
}
