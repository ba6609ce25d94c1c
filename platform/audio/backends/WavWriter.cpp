#include "platform/audio/backends/WavWriter.h"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// How long the exit waits for each writer that still holds frames.
constexpr std::chrono::seconds kExitDrain{3};

// The writers alive, so the process writes what they hold before it exits: the back-end that
// owns one may live as long as the process.
struct LiveWriters {
    std::mutex mutex;
    std::vector<WavWriter *> writers;
};

LiveWriters &Live() {
    static auto *live = new LiveWriters; // used from exit handlers
    return *live;
}

void DrainAtExit() {
    LiveWriters &live = Live();
    std::lock_guard lock(live.mutex);
    for (WavWriter *writer : live.writers)
        writer->DrainFor(kExitDrain);
}

} // namespace

WavWriter::WavWriter(std::unique_ptr<WavFile> file, Ended ended, size_t mostQueued,
                     FullChanged fullChanged)
    : file_(std::move(file)), format_(file_->Format()), ended_(std::move(ended)),
      mostQueued_(mostQueued), fullChanged_(std::move(fullChanged)), thread_([this] { Run(); }) {
    static const bool registered = std::atexit(&DrainAtExit) == 0;
    (void)registered;
    std::lock_guard lock(Live().mutex);
    Live().writers.push_back(this);
}

WavWriter::~WavWriter() {
    {
        std::lock_guard lock(Live().mutex);
        std::erase(Live().writers, this);
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
    std::lock_guard lock(mutex_);
    NoteFullness(false);
}

void WavWriter::Append(uint64_t gapBytes, uint8_t level, const uint8_t *data, size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        if (done_)
            return;
        queue_.push_back({gapBytes, level, std::vector<uint8_t>(data, data + bytes)});
        held_ += bytes;
        mostHeld_ = std::max(mostHeld_, held_);
        NoteFullness(held_ >= mostQueued_);
    }
    changed_.notify_all();
}

void WavWriter::Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return Settled(); });
}

bool WavWriter::DrainFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return Settled(); });
}

bool WavWriter::Full() {
    std::lock_guard lock(mutex_);
    return full_;
}

void WavWriter::NoteFullness(bool full) {
    if (full == full_)
        return;
    full_ = full;
    if (fullChanged_)
        fullChanged_(full);
}

size_t WavWriter::MostHeld() {
    std::lock_guard lock(mutex_);
    return mostHeld_;
}

void WavWriter::Run() {
    pthread_setname_np(pthread_self(), "WavWriter");
    std::vector<Chunk> taken;
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty())
            break; // stopped with nothing left to write
        taken.swap(queue_);
        writing_ = true;
        lock.unlock();
        bool open = true;
        size_t written = 0;
        for (const Chunk &chunk : taken) {
            if (open)
                open = Write(chunk);
            written += chunk.data.size();
        }
        taken.clear();
        lock.lock();
        writing_ = false;
        held_ -= written;
        if (!open) {
            done_ = true;
            queue_.clear();
            held_ = 0;
        }
        NoteFullness(held_ >= mostQueued_);
        changed_.notify_all();
    }
}

bool WavWriter::Write(const Chunk &chunk) {
    WavFile::Appended appended = file_->AppendSilence(chunk.gapBytes, chunk.level);
    if (appended == WavFile::Appended::All)
        appended = file_->Append(chunk.data.data(), chunk.data.size());
    if (appended == WavFile::Appended::All)
        return true;
    if (ended_)
        ended_(appended, file_->Error());
    return false;
}

} // namespace platform
