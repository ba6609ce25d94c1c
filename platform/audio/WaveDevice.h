#pragma once

// One open wave output device: its header queue, fed to its back-end by the service thread.

#include "platform/audio/WaveBackend.h"
#include "platform/timer/ServiceThread.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// One open wave output handle: its queue of headers, fed to the back-end's sink by the
/// platform's service thread, which also reports played headers and runs every callback. The
/// device is served when its sink needs it (once per run of blocks played, up to seven while
/// enough is queued behind them) or for a command, not on a period of its own.
class WaveDevice final : public ServiceClient, public std::enable_shared_from_this<WaveDevice> {
public:
    WaveDevice(HWAVEOUT handle, std::shared_ptr<WaveBackend> backend,
               std::unique_ptr<WaveSink> sink, const WaveFormat &format, WAVEOUTPROC callback,
               uintptr_t instance);

    /// Joins the service thread and returns once WOM_OPEN has been delivered (from inside a
    /// callback it comes once that callback has returned).
    void Start();

    MMRESULT Prepare(WAVEHDR *header);
    MMRESULT Unprepare(WAVEHDR *header);
    MMRESULT Write(WAVEHDR *header);
    MMRESULT Pause();
    MMRESULT Restart();
    MMRESULT Reset();
    /// Ends the device and returns once WOM_CLOSE has been delivered (from inside a callback it
    /// comes once that callback has returned); afterwards every call answers
    /// MMSYSERR_INVALHANDLE.
    MMRESULT Close();
    /// Why the device last failed, in words (see WaveOutFailure).
    std::string Failure();

    /// On the service thread: runs a waiting command, feeds the sink, reports what it played
    /// and says when the sink needs the device next.
    void Serve(int64_t now, ServiceWait &next) override;
    /// On the service thread, after writes behind the run being played: plans that run anew,
    /// so it may take in the headers written since.
    void Replan(ServiceWait &next) override;

private:
    enum class Command { None, Pause, Restart, Reset, Close };
    struct Pending {
        Command command;
        MMRESULT result = MMSYSERR_NOERROR;
        bool done = false;
    };
    struct Queued {
        WAVEHDR *header;
        int64_t queuedAt = 0; // monotonic time of the write
        uint64_t end = 0;     // sink position after its last frame, once fully written
    };
    /// A header the device is done with.
    struct Finished {
        WAVEHDR *header;
        uint32_t length;
    };

    /// When the sink next needs the device: the end of the batch it plays, room for more
    /// frames, or the batch's completion.
    ServiceWait PlanWait();
    /// The last queued header the next wake-up finishes: from `first`, those before `end` that
    /// fit into one batch while a cushion and two more headers stay queued behind them.
    size_t LastOfBatch(size_t first, size_t end) const;
    /// How late the device may be served without its sink running dry: up to the time of the
    /// batch's last header, while a cushion of later headers waits behind it. So a device whose
    /// blocks end close to a timer's wake-ups shares them.
    int64_t Slack(size_t last) const;
    /// Whole frames of the queued headers from `first` up to `end`.
    uint64_t FramesOf(size_t first, size_t end) const;
    /// How long `frames` play.
    int64_t Nanos(uint64_t frames) const;
    /// Frames of a queued header not yet given to the sink.
    uint64_t FramesLeft(const Queued &queued) const;
    /// Whole frames of a header.
    uint64_t FramesOf(const WAVEHDR &header) const;
    MMRESULT RunCommand(Command command);
    MMRESULT Execute(Command command, std::unique_lock<std::mutex> &lock);
    void Feed();
    /// Frames queued and not yet given to the sink.
    uint64_t FramesUnfed() const;
    /// A device that ran dry waits, silent, until it holds its cushion again or the first
    /// header written since has waited as long as the cushion plays; true while it waits, and
    /// the wait's silence is played once it ends.
    bool Holding(int64_t now);
    /// Takes the played headers off the queue, marked done.
    std::vector<Finished> TakePlayed();
    /// Marks a header done; what its callback needs.
    static Finished MarkDone(WAVEHDR *header);
    /// Runs WOM_DONE for each, without the lock.
    void Deliver(const std::vector<Finished> &finished);
    void Callback(uint32_t message, uintptr_t param);
    void Note(WaveCall call, uint64_t amount, MMRESULT result);

    const HWAVEOUT handle_;
    const std::shared_ptr<WaveBackend> backend_;
    std::unique_ptr<WaveSink> sink_;
    const WaveFormat format_;
    const WAVEOUTPROC callback_;
    const uintptr_t instance_;
    const std::shared_ptr<ServiceThread> service_;

    std::mutex mutex_;
    std::condition_variable settled_; // callers wait here for a command, the open or the close
    std::deque<Queued> queue_;
    size_t written_ = 0;  // headers at the queue's head whose frames all went to the sink
    uint32_t offset_ = 0; // bytes of the next header already written
    bool paused_ = false;
    // Frames queued when the device last started playing: the cushion its writer chose. A
    // device that runs dry gathers it again before it plays on, or a writer that only keeps
    // pace would play every later block on its last frame and gap at each late one.
    uint64_t cushionFrames_ = 0;
    bool dry_ = false;           // ran out of frames while playing; holds until the cushion is back
    bool opened_ = false;        // WOM_OPEN delivered
    bool closed_ = false;        // closed by a command
    bool closeSent_ = false;     // WOM_CLOSE delivered
    Pending *pending_ = nullptr; // the command the service thread is to run next
    std::vector<pollfd> polled_; // the sink's descriptors the service thread polls
    size_t roomDescriptors_ = 0; // how many of them, at the front, are RoomDescriptors
    std::string failure_;        // why the device last failed
};

} // namespace platform
