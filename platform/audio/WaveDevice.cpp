#include "platform/audio/WaveDevice.h"

#include <algorithm>
#include <cerrno>
#include <pthread.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace platform {

WaveDevice::WaveDevice(HWAVEOUT handle, std::shared_ptr<WaveBackend> backend,
                       std::unique_ptr<WaveSink> sink, const WaveFormat &format,
                       WAVEOUTPROC callback, uintptr_t instance)
    : handle_(handle), backend_(std::move(backend)), sink_(std::move(sink)), format_(format),
      callback_(callback), instance_(instance), wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WaveDevice::~WaveDevice() {
    if (thread_.joinable())
        thread_.detach();
    if (wakeFd_ >= 0)
        close(wakeFd_);
}

void WaveDevice::Wake() {
    const uint64_t one = 1;
    // A full counter already wakes the thread: nothing is lost when the write fails.
    (void)!write(wakeFd_, &one, sizeof one);
}

void WaveDevice::Start() {
    std::unique_lock lock(mutex_);
    thread_ = std::thread([self = shared_from_this()] { self->ThreadMain(); });
    settled_.wait(lock, [this] { return opened_; });
}

bool WaveDevice::OnDeviceThread() const {
    return threadId_.load() == std::this_thread::get_id();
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
    if (starving)
        Wake();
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
    if (result == MMSYSERR_NOERROR) {
        // Inside its own callback the thread ends once the callback returns.
        if (OnDeviceThread())
            thread_.detach();
        else
            thread_.join();
    }
    return result;
}

MMRESULT WaveDevice::RunCommand(Command command) {
    std::unique_lock lock(mutex_);
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    // A callback that calls back into its own device must not wait for its own thread; the
    // thread looks at the device again once the callback returns.
    if (OnDeviceThread()) {
        const MMRESULT result = Execute(command, lock);
        Wake();
        return result;
    }
    settled_.wait(lock, [this] { return pending_ == nullptr || closed_; });
    if (closed_)
        return MMSYSERR_INVALHANDLE;
    Pending pending{command};
    pending_ = &pending;
    Wake();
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
        if (result == MMSYSERR_NOERROR)
            paused_ = false;
        Note(WaveCall::Restart, 0, result);
        break;
    case Command::Reset: {
        result = sink_->Reset();
        Note(WaveCall::Reset, 0, result);
        if (result != MMSYSERR_NOERROR)
            break;
        std::deque<WAVEHDR *> headers;
        for (const Queued &queued : queue_)
            headers.push_back(queued.header);
        queue_.clear();
        written_ = 0;
        offset_ = 0;
        const std::vector<Finished> finished = MarkDone(headers);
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
    return result;
}

void WaveDevice::ThreadMain() {
    threadId_ = std::this_thread::get_id();
    pthread_setname_np(pthread_self(), "WaveOutDevice");
    Callback(WOM_OPEN, 0);
    std::unique_lock lock(mutex_);
    opened_ = true;
    settled_.notify_all();
    while (!closed_) {
        if (pending_) {
            Pending *pending = pending_;
            pending->result = Execute(pending->command, lock);
            pending->done = true;
            pending_ = nullptr;
            settled_.notify_all();
            continue;
        }
        if (!paused_)
            Feed();
        Sleep(lock, TakePlayed());
    }
    lock.unlock();
    Callback(WOM_CLOSE, 0);
}

uint64_t WaveDevice::FramesLeft(const Queued &queued) const {
    const uint32_t align = format_.blockAlign;
    return (queued.header->dwBufferLength / align * align - offset_) / align;
}

void WaveDevice::Sleep(std::unique_lock<std::mutex> &lock, const std::vector<Finished> &finished) {
    std::vector<pollfd> descriptors{{wakeFd_, POLLIN, 0}};
    std::optional<int64_t> deadline;
    if (!paused_ && written_ < queue_.size()) {
        // Frames wait for room: a sink paced by time has it once the block it plays ends.
        std::vector<pollfd> room = sink_->RoomDescriptors();
        if (room.empty())
            deadline = sink_->TimeOfPosition(sink_->Written() + FramesLeft(queue_[written_]));
        descriptors.insert(descriptors.end(), room.begin(), room.end());
    } else if (written_ > 0) {
        deadline = sink_->TimeOfPosition(queue_.front().end); // the oldest header's completion
    }
    lock.unlock();
    // Callbacks last: the thread they wake finds the device's lock free.
    Deliver(finished);
    if (closed_) {
        lock.lock();
        return;
    }
    timespec timeout{};
    if (deadline) {
        const int64_t left = std::max<int64_t>(*deadline - MonotonicNanos(), 0);
        timeout = {static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
    }
    while (ppoll(descriptors.data(), descriptors.size(), deadline ? &timeout : nullptr, nullptr) <
               0 &&
           errno == EINTR) {
    }
    if (descriptors[0].revents & POLLIN) {
        uint64_t wakes = 0;
        (void)!read(wakeFd_, &wakes, sizeof wakes);
    }
    lock.lock();
    if (descriptors.size() > 1 && sink_) {
        std::vector<pollfd> room(descriptors.begin() + 1, descriptors.end());
        sink_->Polled(room);
    }
}

void WaveDevice::Feed() {
    const uint32_t align = format_.blockAlign;
    while (written_ < queue_.size()) {
        const Queued &next = queue_[written_];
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
    if (room > 0)
        sink_->Starve(room);
}

std::vector<WaveDevice::Finished> WaveDevice::MarkDone(const std::deque<WAVEHDR *> &headers) {
    std::vector<Finished> finished;
    for (WAVEHDR *header : headers) {
        finished.push_back({header, header->dwBufferLength});
        header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    }
    return finished;
}

std::vector<WaveDevice::Finished> WaveDevice::TakePlayed() {
    const uint64_t played = sink_->Played();
    std::deque<WAVEHDR *> done;
    while (written_ > 0 && queue_.front().end <= played) {
        done.push_back(queue_.front().header);
        queue_.pop_front();
        --written_;
    }
    return MarkDone(done);
}

void WaveDevice::Deliver(const std::vector<Finished> &finished) {
    // A header may be freed as soon as its callback has run.
    for (const Finished &done : finished) {
        Note(WaveCall::Done, done.length, MMSYSERR_NOERROR);
        Callback(WOM_DONE, reinterpret_cast<uintptr_t>(done.header));
    }
}

} // namespace platform
