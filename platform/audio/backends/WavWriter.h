#pragma once

// Writes a capture device's WAV file on a thread of its own.

#include "platform/audio/backends/WavFile.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Appends to a WAV file on a thread of its own: a disk that is slow to take a write, or a
/// reader that is slow to empty a pipe, holds back only this thread, never the one that plays
/// every device and paces every clock. What is handed over is written in order; the first
/// append that fills the file or fails ends the writing and is told once. The queue is bounded
/// by its callers: they hand over nothing more while it is Full, as a card's full buffer takes
/// nothing more; each change of Full is told, in order. A writer still alive when the process exits
/// writes what it holds first, for a few seconds at most.
class WavWriter {
public:
    /// Told on the writer's thread when the file is full or failed.
    using Ended = std::function<void(WavFile::Appended, const std::string &error)>;
    /// Told when the queue becomes Full (true) or takes bytes again (false), on the thread that
    /// changed it, with the writer's lock held: it must not call the writer.
    using FullChanged = std::function<void(bool full)>;

    /// Most sample bytes held in memory by default: seconds of audio at any usual rate.
    static constexpr size_t kMostQueuedBytes = size_t(2) << 20;

    WavWriter(std::unique_ptr<WavFile> file, Ended ended, size_t mostQueued = kMostQueuedBytes,
              FullChanged fullChanged = {});
    /// Writes what is still queued, then ends the thread; a writer still Full tells it is not.
    ~WavWriter();
    WavWriter(const WavWriter &) = delete;
    WavWriter &operator=(const WavWriter &) = delete;

    /// The format record of the file.
    const std::vector<uint8_t> &Format() const { return format_; }
    /// Queues `gapBytes` of silence at `level`, then `bytes` of data.
    void Append(uint64_t gapBytes, uint8_t level, const uint8_t *data, size_t bytes);
    /// Returns once everything queued so far is in the file (or the writing has ended).
    void Drain();
    /// Drain, for at most `limit`; false when it took longer.
    bool DrainFor(std::chrono::milliseconds limit);
    /// The sample bytes held reach the bound: the file takes no more for now.
    bool Full();
    /// The most sample bytes held at once so far.
    size_t MostHeld();

private:
    struct Chunk {
        uint64_t gapBytes;
        uint8_t level;
        std::vector<uint8_t> data;
    };

    void Run();
    /// Everything handed over is written, or nothing more will be; called with the lock held.
    bool Settled() const { return done_ || (queue_.empty() && !writing_); }
    /// Writes one chunk; false once the file takes nothing more.
    bool Write(const Chunk &chunk);
    /// Tells a change of Full; called with the lock held.
    void NoteFullness(bool full);

    const std::unique_ptr<WavFile> file_; // touched only by the writer's thread after start
    const std::vector<uint8_t> format_;
    const Ended ended_;
    const size_t mostQueued_;
    const FullChanged fullChanged_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Chunk> queue_;
    size_t held_ = 0; // sample bytes queued or being written
    size_t mostHeld_ = 0;
    bool writing_ = false; // the thread holds chunks taken off the queue
    bool done_ = false;    // the file takes nothing more
    bool full_ = false;    // as last told
    bool stop_ = false;
    std::thread thread_;
};

} // namespace platform
