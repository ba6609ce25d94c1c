#include "platform/audio/WaveDevice.h"

#include "platform/threads/Timing.h"

#include "platform/threads/WakeBatch.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Frames queued behind the block being fed that let the device be served late: well above
// what one late wake-up could use up.
constexpr int64_t kCushionNanos = 100000000;
// The longest run of headers one wake-up finishes, as a card with a period of that length
// would interrupt: while a cushion waits behind them, the device and whoever waits for its
// callbacks wake once per run instead of once per header. Twice the cushion: a queue of about
// 300 ms (the usual prefill) then finishes eight 1024-frame blocks per wake-up.
constexpr int64_t kBatchNanos = 200000000;

} // namespace

WaveDevice::WaveDevice(HWAVEOUT handle, std::shared_ptr<WaveBackend> backend,
                       std::unique_ptr<WaveSink> sink, const WaveFormat &format,
                       WAVEOUTPROC callback, uintptr_t instance)
    : handle_(handle), backend_(std::move(backend)), sink_(std::move(sink)), format_(format),
      callback_(callback), instance_(instance), service_(ServiceThread::Of(MonotonicTickSource())) {
}

void WaveDevice::Start() {
    service_->Add(shared_from_this());
    if (service_->OnServiceThread())
        return;
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return opened_; });
}

void WaveDevice::Note(WaveCall call, uint64_t amount, MMRESULT result) {
    Observe(*backend_, call, handle_, amount, result);
}

void WaveDevice::Callback(uint32_t message, uintptr_t param) {
    if (callback_)
        callback_(handle_, message, instance_, param, 0);
}

MMRESULT WaveDevice::Prepare(WAVEHDR *header) {
    std::lock_guard lock(mutex_);
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    header->dwFlags |= WHDR_PREPARED;
    Note(WaveCall::Prepare, header->dwBufferLength, MMSYSERR_NOERROR);
    return MMSYSERR_NOERROR;
}

MMRESULT WaveDevice::Unprepare(WAVEHDR *header) {
    std::lock_guard lock(mutex_);
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    const MMRESULT result =
        (header->dwFlags & WHDR_INQUEUE) ? WAVERR_STILLPLAYING : MMSYSERR_NOERROR;
    if (result == MMSYSERR_NOERROR)
        header->dwFlags &= ~WHDR_PREPARED;
    Note(WaveCall::Unprepare, header->dwBufferLength, result);
    return result;
}

MMRESULT WaveDevice::Write(WAVEHDR *header) {
    std::lock_guard lock(mutex_);
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    MMRESULT result = MMSYSERR_NOERROR;
    if (!(header->dwFlags & WHDR_PREPARED))
        result = WAVERR_UNPREPARED;
    else if (header->dwFlags & WHDR_INQUEUE)
        result = WAVERR_STILLPLAYING;
    Note(WaveCall::Write, header->dwBufferLength, result);
    if (result != MMSYSERR_NOERROR)
        return result;
    header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
    // Behind a header still being played the thread comes to this one by itself; only a device
    // that has run out of frames is woken.
    const bool starving = written_ == queue_.size() && !paused_;
    queue_.push_back({header, MonotonicNanos()});
    if (starving || dry_)
        service_->Wake(*this);
    else if (!paused_)
        service_->Replan(*this); // the run being played may grow
    return MMSYSERR_NOERROR;
}

MMRESULT WaveDevice::Pause() {
    return RunCommand(Command::Pause);
}
MMRESULT WaveDevice::Restart() {
    return RunCommand(Command::Restart);
}
MMRESULT WaveDevice::Reset() {
    return RunCommand(Command::Reset);
}

MMRESULT WaveDevice::Close() {
    const MMRESULT result = RunCommand(Command::Close);
    if (result == MMSYSERR_NOERROR && !service_->OnServiceThread()) {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [this] { return closeSent_; });
    }
    return result;
}

std::string WaveDevice::Failure() {
    std::lock_guard lock(mutex_);
    return failure_;
}

MMRESULT WaveDevice::RunCommand(Command command) {
    std::unique_lock lock(mutex_);
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    // A callback must not wait for the thread it runs on: the command runs at once, and the
    // device is served again once the callback returns.
    if (service_->OnServiceThread()) {
        const MMRESULT result = Execute(command, lock);
        service_->Wake(*this);
        return result;
    }
    settled_.wait(lock, [this] { return pending_ == nullptr || closed_; });
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    Pending pending{command};
    pending_ = &pending;
    service_->Wake(*this);
    settled_.wait(lock, [&pending] { return pending.done; });
    return pending.result;
}

MMRESULT WaveDevice::Execute(Command command, std::unique_lock<std::mutex> &lock) {
    MMRESULT result = MMSYSERR_NOERROR;
    switch (command) {
    case Command::Pause:
        result = sink_->Pause();
        if (result == MMSYSERR_NOERROR)
            paused_ = true;
        Note(WaveCall::Pause, 0, result);
        break;
    case Command::Restart:
        result = sink_->Restart();
        if (result == MMSYSERR_NOERROR) {
            paused_ = false;
            dry_ = false;
            cushionFrames_ = FramesUnfed();
        }
        Note(WaveCall::Restart, 0, result);
        break;
    case Command::Reset: {
        // What the sink was due to play by now was played; only the rest is cut.
        if (!paused_)
            Feed();
        result = sink_->Reset();
        Note(WaveCall::Reset, 0, result);
        if (result != MMSYSERR_NOERROR)
            break;
        std::vector<Finished> finished;
        for (const Queued &queued : queue_)
            finished.push_back(MarkDone(queued.header));
        queue_.clear();
        written_ = 0;
        offset_ = 0;
        dry_ = false;
        lock.unlock();
        Deliver(finished);
        lock.lock();
        break;
    }
    case Command::Close:
        result = queue_.empty() ? MMSYSERR_NOERROR : WAVERR_STILLPLAYING;
        Note(WaveCall::Close, 0, result);
        if (result == MMSYSERR_NOERROR) {
            closed_ = true;
            sink_.reset();
            settled_.notify_all();
        }
        break;
    case Command::None:
        break;
    }
    // A close refused for queued headers is the caller's fault, not the sink's.
    if (result != MMSYSERR_NOERROR && command != Command::Close)
        failure_ = sink_->Cause();
    return result;
}

void WaveDevice::Serve(int64_t, ServiceWait &next) {
    std::unique_lock lock(mutex_);
    if (!opened_) {
        lock.unlock();
        Callback(WOM_OPEN, 0);
        lock.lock();
        opened_ = true;
        settled_.notify_all();
    }
    if (pending_) {
        Pending *pending = pending_;
        pending->result = Execute(pending->command, lock);
        pending->done = true;
        pending_ = nullptr;
        settled_.notify_all();
    }
    if (closed_) {
        service_->Remove(*this);
        lock.unlock();
        Callback(WOM_CLOSE, 0);
        lock.lock();
        closeSent_ = true;
        settled_.notify_all();
        return;
    }
    if (roomDescriptors_ > 0)
        sink_->Polled(std::span(polled_).first(roomDescriptors_));
    if (!paused_)
        Feed();
    const std::vector<Finished> finished = TakePlayed();
    std::string failure = sink_->NewFailure();
    const bool failed = !failure.empty();
    if (failed)
        failure_ = std::move(failure);
    next = PlanWait();
    lock.unlock();
    // Callbacks last: the thread they wake finds the device's lock free.
    Deliver(finished);
    if (failed)
        Callback(WOM_FAILED, 0);
}

void WaveDevice::Replan(ServiceWait &next) {
    std::lock_guard lock(mutex_);
    // A device with news of its own is served at this turn anyway.
    if (opened_ && !closed_ && !pending_)
        next = PlanWait();
}

uint64_t WaveDevice::FramesOf(const WAVEHDR &header) const {
    return header.dwBufferLength / format_.blockAlign;
}

uint64_t WaveDevice::FramesLeft(const Queued &queued) const {
    return FramesOf(*queued.header) - offset_ / format_.blockAlign;
}

ServiceWait WaveDevice::PlanWait() {
    ServiceWait wait;
    std::optional<int64_t> deadline;
    size_t last = 0;
    polled_.clear();
    if (dry_ && !paused_) {
        // Nothing is fed while the cushion gathers: only its end is waited for.
        if (written_ < queue_.size())
            deadline = queue_[written_].queuedAt + Nanos(cushionFrames_);
    } else if (!paused_ && written_ < queue_.size()) {
        // Frames wait for room: a sink paced by time has it once the batch it plays ends.
        polled_ = sink_->RoomDescriptors();
        if (polled_.empty()) {
            last = LastOfBatch(written_, queue_.size());
            deadline = sink_->TimeOfPosition(sink_->Written() + FramesLeft(queue_[written_]) +
                                             FramesOf(written_ + 1, last + 1));
        }
    } else if (written_ > 0) {
        // All written: the device waits for the batch's completion.
        last = LastOfBatch(0, written_);
        deadline = sink_->TimeOfPosition(queue_[last].end);
    }
    roomDescriptors_ = polled_.size();
    // A failure may come while nothing else is waited for: after the last header, or paused.
    if (const int failure = sink_->FailureDescriptor(); failure >= 0)
        polled_.push_back({failure, POLLIN, 0});
    wait.descriptors = polled_;
    if (deadline) {
        wait.deadline = *deadline;
        wait.latest = *deadline + Slack(last);
    }
    return wait;
}

size_t WaveDevice::LastOfBatch(size_t first, size_t end) const {
    uint64_t span = FramesOf(*queue_[first].header);
    uint64_t behind = FramesOf(first + 1, queue_.size());
    size_t last = first;
    while (last + 1 < end) {
        const uint64_t next = FramesOf(*queue_[last + 1].header);
        // Two headers beyond the cushion: the run's end may wait one header for another
        // client's wake-up, and so may the end of the header after it, planned before the
        // writer has refilled the queue.
        if (Nanos(span + next) > kBatchNanos ||
            Nanos(behind - next) < kCushionNanos + 2 * Nanos(next))
            break;
        span += next;
        behind -= next;
        ++last;
    }
    return last;
}

int64_t WaveDevice::Slack(size_t last) const {
    return std::clamp<int64_t>(Nanos(FramesOf(last + 1, queue_.size())) - kCushionNanos, 0,
                               Nanos(FramesOf(*queue_[last].header)));
}

uint64_t WaveDevice::FramesUnfed() const {
    return FramesOf(written_, queue_.size()) - offset_ / format_.blockAlign;
}

bool WaveDevice::Holding(int64_t now) {
    if (!dry_)
        return false;
    if (written_ < queue_.size() && (FramesUnfed() >= cushionFrames_ ||
                                     now >= queue_[written_].queuedAt + Nanos(cushionFrames_))) {
        dry_ = false;
        sink_->SilenceUntil(now); // the wait was silence; play resumes now
    }
    return dry_;
}

uint64_t WaveDevice::FramesOf(size_t first, size_t end) const {
    uint64_t frames = 0;
    for (size_t i = first; i < end; ++i)
        frames += FramesOf(*queue_[i].header);
    return frames;
}

int64_t WaveDevice::Nanos(uint64_t frames) const {
    return static_cast<int64_t>(frames * kNanosPerSecond / format_.rate);
}

void WaveDevice::Feed() {
    const uint32_t align = format_.blockAlign;
    while (written_ < queue_.size()) {
        const Queued &next = queue_[written_];
        if (offset_ == 0 && cushionFrames_ > 0 && !dry_) {
            // Written after the sink had played all it was given: it ran dry before this one.
            const std::optional<int64_t> drained = sink_->TimeOfPosition(sink_->Written());
            dry_ = drained && *drained < next.queuedAt;
        }
        if (Holding(MonotonicNanos()))
            break;
        if (offset_ == 0)
            sink_->SilenceUntil(next.queuedAt);
        const uint64_t room = sink_->Writable();
        if (room == 0)
            return;
        WAVEHDR *header = next.header;
        const uint32_t usable = header->dwBufferLength / align * align;
        const uint64_t frames = std::min<uint64_t>(FramesLeft(next), room);
        if (frames > 0)
            sink_->Write(reinterpret_cast<const uint8_t *>(header->lpData) + offset_, frames);
        offset_ += static_cast<uint32_t>(frames * align);
        if (offset_ >= usable) {
            queue_[written_].end = sink_->Written();
            ++written_;
            offset_ = 0;
        }
    }
    const uint64_t room = sink_->Writable();
    if (room == 0)
        return;
    sink_->Starve(room);
    if (cushionFrames_ > 0 && written_ == queue_.size() && sink_->Played() >= sink_->Written())
        dry_ = true;
}

WaveDevice::Finished WaveDevice::MarkDone(WAVEHDR *header) {
    header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    return {header, header->dwBufferLength};
}

std::vector<WaveDevice::Finished> WaveDevice::TakePlayed() {
    const uint64_t played = sink_->Played();
    std::vector<Finished> done;
    while (written_ > 0 && queue_.front().end <= played) {
        if (done.empty())
            done.reserve(written_); // one allocation for the whole run
        done.push_back(MarkDone(queue_.front().header));
        queue_.pop_front();
        --written_;
    }
    return done;
}

void WaveDevice::Deliver(const std::vector<Finished> &finished) {
    // A thread that takes the messages wakes once for the whole run, not between two of them.
    WakeBatch wakes;
    // A header may be freed as soon as its callback has run.
    for (const Finished &done : finished) {
        Note(WaveCall::Done, done.length, MMSYSERR_NOERROR);
        Callback(WOM_DONE, reinterpret_cast<uintptr_t>(done.header));
    }
}

} // namespace platform
