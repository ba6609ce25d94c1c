#include "platform/audio/backends/CaptureBackend.h"

#include "platform/threads/Timing.h"
#include "platform/timer/MultimediaTimer.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// Frames due after `nanos` at `rate`, without overflow for any realistic run time.
uint64_t FramesIn(int64_t nanos, uint32_t rate) {
    const auto seconds = static_cast<uint64_t>(nanos / kNanosPerSecond);
    const auto rest = static_cast<uint64_t>(nanos % kNanosPerSecond);
    return seconds * rate + rest * rate / kNanosPerSecond;
}

// The shortest time in which `frames` are due at `rate`: the inverse of FramesIn, rounded up.
int64_t NanosFor(uint64_t frames, uint32_t rate) {
    const uint64_t seconds = frames / rate;
    const uint64_t rest = frames % rate;
    return static_cast<int64_t>(seconds * kNanosPerSecond +
                                (rest * kNanosPerSecond + rate - 1) / rate);
}

// How soon a device whose due frames a full file refused looks again.
constexpr int64_t kFileRetryNanos = 10000000;

// The capture device of one open: a clock that makes frames due, a running position, and the
// silence owed since it ran dry.
class CaptureSink : public WaveSink {
public:
    CaptureSink(CaptureBackend &backend, HWAVEOUT handle, const WaveFormat &format,
                bool waitWhenDry, bool writesFile, uint64_t failuresSeen)
        : backend_(backend), handle_(handle), format_(format), waitWhenDry_(waitWhenDry),
          writesFile_(writesFile), failuresSeen_(failuresSeen) {
        BeginRun();
        heldSeen_ = heldAtRunStart_;
        if (writesFile_)
            backend_.FilePlayStarted();
    }

    ~CaptureSink() override {
        if (writesFile_ && !paused_)
            backend_.FilePlayStopped();
    }
    CaptureSink(const CaptureSink &) = delete;
    CaptureSink &operator=(const CaptureSink &) = delete;

    uint64_t Writable() override {
        const int64_t now = MonotonicNanos();
        const uint64_t due = Due(now);
        const uint64_t room = due > position_ ? due - position_ : 0;
        const int64_t held = backend_.HeldNanos(now);
        if (held > heldSeen_) {
            backend_.Held(handle_, FramesIn(held - heldSeen_, format_.rate));
            heldSeen_ = held;
        }
        // A file whose queue is full holds the clock back, as a card's full buffer does; what
        // was due before it stood still waits for the file's writer to catch up.
        waitsForFile_ = room > 0 && backend_.FileFull(format_);
        return waitsForFile_ ? 0 : room;
    }

    void Write(const uint8_t *data, uint64_t frames) override {
        if (owedSilence_ > 0)
            Observe(backend_, WaveCall::Underrun, handle_, owedSilence_, MMSYSERR_NOERROR);
        backend_.Played(handle_, format_, owedSilence_, data, frames);
        owedSilence_ = 0;
        position_ += frames;
        playedAny_ = true;
    }

    void Starve(uint64_t frames) override {
        if (playedAny_ && waitWhenDry_) {
            stalled_ += frames; // the clock stands still instead
            return;
        }
        // Silence before the first frame or after the last one is no gap; it becomes one only
        // when more frames follow.
        if (playedAny_)
            owedSilence_ += frames;
        position_ += frames;
    }

    void SilenceUntil(int64_t timeNs) override {
        const uint64_t due = Due(timeNs);
        if (due > position_)
            Starve(due - position_);
    }

    uint64_t Written() override { return position_; }
    uint64_t Played() override { return position_; }

    MMRESULT Pause() override {
        const MMRESULT result = backend_.TakeFailure(WaveCall::Pause, &cause_);
        if (result == MMSYSERR_NOERROR && !paused_) {
            dueBeforeRun_ = Due(MonotonicNanos());
            stalled_ = 0;
            paused_ = true;
            if (writesFile_)
                backend_.FilePlayStopped();
        }
        return result;
    }

    MMRESULT Restart() override {
        const MMRESULT result = backend_.TakeFailure(WaveCall::Restart, &cause_);
        if (result == MMSYSERR_NOERROR && paused_) {
            BeginRun();
            paused_ = false;
            if (writesFile_)
                backend_.FilePlayStarted();
        }
        return result;
    }

    MMRESULT Reset() override {
        const MMRESULT result = backend_.TakeFailure(WaveCall::Reset, &cause_);
        if (result == MMSYSERR_NOERROR) {
            position_ = 0;
            dueBeforeRun_ = 0;
            stalled_ = 0;
            BeginRun();
            owedSilence_ = 0;
            playedAny_ = false;
        }
        return result;
    }

    // As a card's interrupt would: the moment the frame before `position` is due. While the
    // clock is held that is as if the hold ended now; the device looks again then.
    std::optional<int64_t> TimeOfPosition(uint64_t position) override {
        if (paused_)
            return std::nullopt;
        if (position <= dueBeforeRun_)
            return runStart_;
        const int64_t now = MonotonicNanos();
        const int64_t held = backend_.HeldNanos(now) - heldAtRunStart_;
        const int64_t due =
            runStart_ + held + NanosFor(position - dueBeforeRun_ + stalled_, format_.rate);
        // Frames already due that the file could not take yet are looked at again a little
        // later, not at once and again.
        return waitsForFile_ ? std::max(due, now + kFileRetryNanos) : due;
    }

    std::string Cause() override { return cause_; }

    std::string NewFailure() override { return backend_.NewFileFailure(failuresSeen_); }

    int FailureDescriptor() override { return backend_.FileFailureDescriptor(failuresSeen_); }

private:
    // The clock runs from now.
    void BeginRun() {
        runStart_ = MonotonicNanos();
        heldAtRunStart_ = backend_.HeldNanos(runStart_);
    }

    // Frames due by `timeNs` since the open or the last reset: the time the clock ran, neither
    // held for a full file nor standing still for want of frames.
    uint64_t Due(int64_t timeNs) const {
        if (paused_ || timeNs <= runStart_)
            return dueBeforeRun_;
        const int64_t held = backend_.HeldNanos(timeNs) - heldAtRunStart_;
        // Times from before a stall ask for no more than was due then.
        const uint64_t run =
            FramesIn(std::max<int64_t>(timeNs - runStart_ - held, 0), format_.rate);
        return dueBeforeRun_ + (run > stalled_ ? run - stalled_ : 0);
    }

    CaptureBackend &backend_;
    const HWAVEOUT handle_;
    const WaveFormat format_;
    const bool waitWhenDry_;
    const bool writesFile_; // plays into the file: counted among the file's players
    uint64_t failuresSeen_; // failures of the file this device has reported
    std::string cause_;     // why the last failed call failed
    int64_t runStart_ = 0;
    int64_t heldAtRunStart_ = 0; // the back-end's clock hold when the run began
    int64_t heldSeen_ = 0;       // the clock hold counted into the session so far
    uint64_t dueBeforeRun_ = 0;
    uint64_t stalled_ = 0; // frames the clock stood still for want of frames since the run began
    uint64_t position_ = 0;
    uint64_t owedSilence_ = 0;
    bool playedAny_ = false;
    bool paused_ = false;
    bool waitsForFile_ = false; // the last Writable held back frames due for a full file
};

} // namespace

CaptureBackend::CaptureBackend(CaptureOptions options) : options_(std::move(options)) {}

std::vector<std::string> CaptureBackend::DeviceNames() {
    return options_.deviceNames;
}

MMRESULT CaptureBackend::QueryCaps(uint32_t device) {
    (void)device;
    return TakeFailure(WaveCall::Caps);
}

std::string CaptureBackend::Name() const {
    return options_.wavPath.empty() ? "null" : "wav:" + options_.wavPath;
}

MMRESULT CaptureBackend::Open(HWAVEOUT handle, uint32_t device, const WaveFormat &format,
                              std::unique_ptr<WaveSink> &sink, std::string &cause) {
    (void)device;
    const MMRESULT result = TakeFailure(WaveCall::Open, &cause);
    if (result != MMSYSERR_NOERROR)
        return result;
    bool writesFile = false;
    {
        std::lock_guard lock(mutex_);
        // The file takes the format of the first device opened; a file that cannot be made
        // fails the open, where the caller hears of it.
        if (!options_.wavPath.empty() && !writer_) {
            auto file =
                std::make_unique<WavFile>(options_.wavPath, format.record, options_.wavLimit);
            if (!file->Good()) {
                cause = options_.wavPath + " cannot be created: " + file->Error();
                return MMSYSERR_ERROR;
            }
            writer_ = std::make_unique<WavWriter>(
                std::move(file),
                [this](WavFile::Appended appended, const std::string &error) {
                    FileEnded(appended, error);
                },
                options_.wavQueueLimit, [this](bool full) { FileFullChanged(full); });
        }
        // Devices opened in another format than the file's stay out of it.
        writesFile = writer_ && writer_->Format() == format.record;
        sessions_.push_back({handle, format, {}, 0, 0, 0, 0});
    }
    sink = std::make_unique<CaptureSink>(*this, handle, format, options_.waitWhenDry, writesFile,
                                         fileFailures_.load());
    return MMSYSERR_NOERROR;
}

void CaptureBackend::FileEnded(WavFile::Appended appended, const std::string &error) {
    if (appended == WavFile::Appended::Full) {
        Tell("is full (a WAV file holds at most 4 GiB); it is finished and the rest is not "
             "written",
             "");
        return;
    }
    Tell("cannot be written", error);
    {
        std::lock_guard lock(mutex_);
        fileFailure_ = options_.wavPath + " cannot be written: " + error;
        ++fileFailures_;
    }
    // Devices with nothing to play are served for nothing else: this wakes them.
    fileFailed_.Set();
}

void CaptureBackend::FileFullChanged(bool full) {
    std::lock_guard lock(holdMutex_);
    fileFull_ = full;
    UpdateHold();
}

void CaptureBackend::FilePlayStarted() {
    std::lock_guard lock(holdMutex_);
    ++filePlayers_;
    UpdateHold();
}

void CaptureBackend::FilePlayStopped() {
    std::lock_guard lock(holdMutex_);
    --filePlayers_;
    UpdateHold();
}

void CaptureBackend::UpdateHold() {
    const bool hold = fileFull_ && filePlayers_ > 0;
    if (hold == holding_)
        return;
    const int64_t now = MonotonicNanos();
    if (hold)
        heldSince_ = now;
    else
        heldBefore_ += now - heldSince_;
    holding_ = hold;
    // Under the lock, so holds and releases reach the timers in the order they were decided.
    if (hold)
        timeHoldClock();
    else
        timeReleaseClock();
}

int CaptureBackend::FileFailureDescriptor(uint64_t seen) const {
    // A file fails once at most: a device that has told a failure waits for no other.
    return options_.wavPath.empty() || seen > 0 ? -1 : fileFailed_.Descriptor();
}

int64_t CaptureBackend::HeldNanos(int64_t timeNs) const {
    std::lock_guard lock(holdMutex_);
    return heldBefore_ + (holding_ ? std::max<int64_t>(timeNs - heldSince_, 0) : 0);
}

std::string CaptureBackend::NewFileFailure(uint64_t &seen) const {
    if (fileFailures_.load() == seen)
        return {};
    std::lock_guard lock(mutex_);
    seen = fileFailures_.load();
    return fileFailure_;
}

void CaptureBackend::Record(const WaveEvent &event) {
    std::lock_guard lock(mutex_);
    if (event.call == WaveCall::Underrun) {
        auto session =
            std::find_if(sessions_.begin(), sessions_.end(),
                         [&](const CaptureSession &s) { return s.handle == event.handle; });
        if (session != sessions_.end()) {
            ++session->underruns;
            session->underrunFrames += event.amount;
        }
    }
    if (options_.keepHistory)
        events_.push_back(event);
}

void CaptureBackend::FailNext(WaveCall call, MMRESULT code, int times) {
    std::lock_guard lock(mutex_);
    failures_[call] = {code, times};
}

MMRESULT CaptureBackend::TakeFailure(WaveCall call, std::string *cause) {
    // The calls whose failure the caller reports to the user.
    constexpr WaveCall kReported[] = {WaveCall::Open, WaveCall::Restart};
    std::lock_guard lock(mutex_);
    const auto found = failures_.find(call);
    if (found != failures_.end()) {
        const MMRESULT code = found->second.code;
        if (found->second.times > 0 && --found->second.times == 0)
            failures_.erase(found);
        if (cause)
            *cause =
                call == WaveCall::Open ? "the open was made to fail" : "the call was made to fail";
        return code;
    }
    if (fileFailure_.empty() ||
        std::find(std::begin(kReported), std::end(kReported), call) == std::end(kReported))
        return MMSYSERR_NOERROR;
    if (cause)
        *cause = fileFailure_;
    return MMSYSERR_ERROR;
}

bool CaptureBackend::FileFull(const WaveFormat &format) const {
    std::lock_guard lock(mutex_);
    return writer_ && writer_->Format() == format.record && writer_->Full();
}

void CaptureBackend::Held(HWAVEOUT handle, uint64_t frames) {
    std::lock_guard lock(mutex_);
    for (CaptureSession &session : sessions_)
        if (session.handle == handle)
            session.heldFrames += frames;
}

size_t CaptureBackend::MostFileQueueBytes() const {
    std::lock_guard lock(mutex_);
    return writer_ ? writer_->MostHeld() : 0;
}

void CaptureBackend::Played(HWAVEOUT handle, const WaveFormat &format, uint64_t gapFrames,
                            const uint8_t *data, uint64_t frames) {
    std::lock_guard lock(mutex_);
    const size_t align = format.blockAlign;
    // Unsigned 8-bit samples are silent at their middle, the wider signed ones at zero.
    const uint8_t silence = format.bits == 8 ? 0x80 : 0;
    auto session = std::find_if(sessions_.begin(), sessions_.end(),
                                [&](const CaptureSession &s) { return s.handle == handle; });
    if (session != sessions_.end())
        session->playedFrames += gapFrames + frames;
    if (options_.keepHistory && session != sessions_.end()) {
        session->bytes.insert(session->bytes.end(), gapFrames * align, silence);
        session->bytes.insert(session->bytes.end(), data, data + frames * align);
    }
    // Devices opened in another format than the file's stay out of it.
    if (writer_ && writer_->Format() == format.record)
        writer_->Append(gapFrames * align, silence, data, frames * align);
}

void CaptureBackend::Tell(const char *what, const std::string &cause) const {
    std::fprintf(stderr, "Audio capture: %s %s%s%s\n", options_.wavPath.c_str(), what,
                 cause.empty() ? "" : ": ", cause.c_str());
}

std::vector<WaveEvent> CaptureBackend::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void CaptureBackend::WaitForFile() const {
    WavWriter *writer = nullptr;
    {
        std::lock_guard lock(mutex_);
        writer = writer_.get();
    }
    // Made once and kept for the back-end's life: safe to wait on without the lock.
    if (writer)
        writer->Drain();
}

std::vector<CaptureSession> CaptureBackend::Sessions() const {
    WaitForFile();
    std::lock_guard lock(mutex_);
    return sessions_;
}

std::vector<CaptureSession> CaptureBackend::Progress() const {
    std::lock_guard lock(mutex_);
    std::vector<CaptureSession> progress;
    for (const CaptureSession &session : sessions_)
        progress.push_back({session.handle,
                            session.format,
                            {},
                            session.playedFrames,
                            session.underruns,
                            session.underrunFrames,
                            session.heldFrames});
    return progress;
}

void CaptureBackend::ClearHistory() {
    std::lock_guard lock(mutex_);
    events_.clear();
    sessions_.clear();
}

} // namespace platform
