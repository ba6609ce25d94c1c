#pragma once

// A fixture for the wave output tests: the callbacks a device delivered, and test formats.

#include "platform/audio/WaveOut.h"
#include "platform/audio/backends/CaptureBackend.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::test {

/// One callback as the device delivered it.
struct Message {
    uint32_t message;
    uintptr_t header;
    int64_t thread;
    int64_t timeNs;
};

/// Collects the callbacks of the devices a test opens.
class Messages {
public:
    static void Proc(HWAVEOUT, uint32_t message, uintptr_t instance, uintptr_t header, uintptr_t) {
        auto *self = reinterpret_cast<Messages *>(instance);
        std::lock_guard lock(self->mutex_);
        self->list_.push_back({message, header, GetCurrentThreadId(), MonotonicNanos()});
    }
    std::vector<Message> List() const {
        std::lock_guard lock(mutex_);
        return list_;
    }
    size_t Count(uint32_t message) const {
        size_t count = 0;
        for (const Message &m : List())
            count += m.message == message;
        return count;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Message> list_;
};

/// Polls until `done` holds or `limit` passes; the result of the last poll. The limit only ends
/// a wait that will never succeed: a device paced like a sound card under a sanitizer on a
/// loaded two-core machine can take many times its playing time.
inline bool WaitFor(const std::function<bool()> &done,
                    std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The 40-byte extensible PCM record.
inline std::vector<uint8_t> ExtensibleFormat(uint16_t channels, uint32_t rate, uint16_t bits) {
    std::vector<uint8_t> record(40);
    WAVEFORMATEX head{WAVE_FORMAT_EXTENSIBLE,
                      channels,
                      rate,
                      rate * channels * (bits / 8u),
                      static_cast<uint16_t>(channels * (bits / 8)),
                      bits,
                      22};
    std::memcpy(record.data(), &head, sizeof head);
    record[18] = static_cast<uint8_t>(bits);
    record[20] = static_cast<uint8_t>((1u << channels) - 1);
    const uint8_t pcm[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    std::memcpy(record.data() + 24, pcm, sizeof pcm);
    return record;
}

inline const WAVEFORMATEX *AsFormat(const std::vector<uint8_t> &record) {
    return reinterpret_cast<const WAVEFORMATEX *>(record.data());
}

/// A header over its own block of 16-bit stereo frames, each sample `value`.
struct Block {
    Block(uint32_t frames, int16_t value) : samples(frames * 2, value) {
        header.lpData = reinterpret_cast<char *>(samples.data());
        header.dwBufferLength = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    }
    std::vector<int16_t> samples;
    WAVEHDR header{};
};

} // namespace platform::test
