#pragma once

// The capture back-end: a sound card without sound that writes a WAV file in real time.

#include "platform/audio/WaveBackend.h"
#include "platform/audio/backends/LatchedEvent.h"
#include "platform/audio/backends/WavWriter.h"

#include <atomic>
#include <map>
#include <mutex>

namespace platform {

/// Settings of a capture back-end.
struct CaptureOptions {
    std::string wavPath; // where to write what is played; empty: no file
    std::vector<std::string> deviceNames{"Capture"}; // the listed devices
    bool keepHistory = true;                         // keep events and played frames for tests
    uint64_t wavLimit = WavFile::kSizeLimit;         // most sample bytes the file takes
    // A device that runs dry waits for frames instead of playing silence, as if its clock
    // stopped: what it plays then does not depend on how fast the machine feeds it.
    bool waitWhenDry = false;
    size_t wavQueueLimit = WavWriter::kMostQueuedBytes; // most sample bytes held for the file
};

/// What one open of a capture device played.
struct CaptureSession {
    HWAVEOUT handle = 0;
    WaveFormat format;
    std::vector<uint8_t> bytes; // played frames, the silence of gaps included (with history)
    uint64_t playedFrames = 0;  // how many that is, counted with or without history
    uint32_t underruns = 0;
    uint64_t underrunFrames = 0;
    uint64_t heldFrames = 0; // frames the clock stood still while the file's queue was full
};

/// A sound card without sound: every open device consumes frames at its format's rate on the
/// monotonic clock, writes what it plays to a WAV file, plays silence when it runs dry and
/// counts that as an underrun once more frames arrive (or waits, when asked to). A file that
/// takes its bytes more slowly than they are played holds the clock back once its queue is
/// full, while a device writing to it plays: the devices' and the multimedia timers' alike, so
/// what feeds the devices waits too. A file that cannot be written is reported by every open
/// device (through its callback) as soon as the writer meets the failure, and fails every later
/// open or restart, since nothing would be recorded. Tests read back every call and can make
/// calls fail.
class CaptureBackend : public WaveBackend, public WaveObserver {
public:
    explicit CaptureBackend(CaptureOptions options = {});

    /// "wav:PATH", or "null" without a file.
    std::string Name() const override;
    std::vector<std::string> DeviceNames() override;
    MMRESULT QueryCaps(uint32_t device) override;
    MMRESULT Open(HWAVEOUT handle, uint32_t device, const WaveFormat &format,
                  std::unique_ptr<WaveSink> &sink, std::string &cause) override;
    void Record(const WaveEvent &event) override;
    WaveObserver *Observer() override { return this; }

    /// Makes the next `times` calls of `call` (Open, Pause, Restart, Reset or Caps) fail with
    /// `code`; a negative count fails every later call.
    void FailNext(WaveCall call, MMRESULT code, int times = 1);
    /// Every watched call and event so far.
    std::vector<WaveEvent> Events() const;
    /// What each open played, in open order, once the file holds it too.
    std::vector<CaptureSession> Sessions() const;
    /// Returns once the file holds everything played so far: it is written on a thread of its
    /// own, a little behind the play.
    void WaitForFile() const;
    /// The same without the played frames: cheap enough to poll while devices play.
    std::vector<CaptureSession> Progress() const;
    /// Forgets events and sessions.
    void ClearHistory();

    /// The failure set up for `call`, used once, or else, for an open or a restart, that of a
    /// file that could not be written; MMSYSERR_NOERROR when none. `cause`, when given, says why.
    MMRESULT TakeFailure(WaveCall call, std::string *cause = nullptr);
    /// Why the file could not be written, when it failed after the `seen`th failure counted:
    /// then `seen` counts this one too. Empty otherwise.
    std::string NewFileFailure(uint64_t &seen) const;
    /// A descriptor that becomes readable once the file has failed, for a device that has seen
    /// `seen` failures; -1 when none can come for it.
    int FileFailureDescriptor(uint64_t seen) const;
    /// A device writing to the file starts playing (opened or restarted): while one plays, a
    /// full file holds the clock.
    void FilePlayStarted();
    /// A device writing to the file stops playing (paused or closed).
    void FilePlayStopped();
    /// Whether the file takes frames of `format` but holds all it may for now.
    bool FileFull(const WaveFormat &format) const;
    /// How long the clock has been held for a full file by `timeNs` (monotonic), in all.
    int64_t HeldNanos(int64_t timeNs) const;
    /// Counts frames a device was held back for a full file.
    void Held(HWAVEOUT handle, uint64_t frames);
    /// The most sample bytes held for the file at once so far.
    size_t MostFileQueueBytes() const;
    /// Adds played frames to a session: `gapFrames` of silence, then `frames` of data.
    void Played(HWAVEOUT handle, const WaveFormat &format, uint64_t gapFrames, const uint8_t *data,
                uint64_t frames);

private:
    /// Tells the user on standard error what became of the file.
    void Tell(const char *what, const std::string &cause) const;
    /// The writer's end: a failure is kept for every device and every later open.
    void FileEnded(WavFile::Appended appended, const std::string &error);
    /// Notes whether the file's queue is full.
    void FileFullChanged(bool full);
    /// Holds the clock while the file's queue is full and a device writing to it plays, and
    /// lets it go on otherwise; called with holdMutex_ held.
    void UpdateHold();

    struct Failure {
        MMRESULT code;
        int times;
    };

    const CaptureOptions options_;
    mutable std::mutex mutex_;
    std::map<WaveCall, Failure> failures_;
    std::vector<WaveEvent> events_;
    std::vector<CaptureSession> sessions_;
    std::string fileFailure_;               // why the file could not be written
    std::atomic<uint64_t> fileFailures_{0}; // failures of the file so far
    mutable std::mutex holdMutex_;          // the hold's record; taken inside the writer's lock
    bool fileFull_ = false;                 // as the writer last told
    int filePlayers_ = 0;                   // devices writing to the file that play
    bool holding_ = false;
    int64_t heldSince_ = 0;   // monotonic
    int64_t heldBefore_ = 0;  // nanoseconds held before heldSince_
    LatchedEvent fileFailed_; // readable once the file has failed
    // Last: its thread calls back into everything above until it has ended.
    std::unique_ptr<WavWriter> writer_; // the file, written off the playing thread
};

} // namespace platform
