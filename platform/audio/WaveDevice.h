#pragma once

// One open wave output device: its header queue and the thread that feeds its back-end.

#include "platform/audio/WaveBackend.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// One open wave output handle: its queue of headers and the device's own thread, which feeds
/// the back-end's sink, reports played headers and runs every callback. The thread wakes when
/// the sink needs it (once per block played) or for a command, not on a period of its own.
class WaveDevice : public std::enable_shared_from_this<WaveDevice> {
public:
    WaveDevice(HWAVEOUT handle, std::shared_ptr<WaveBackend> backend,
               std::unique_ptr<WaveSink> sink, const WaveFormat &format, WAVEOUTPROC callback,
               uintptr_t instance);
    ~WaveDevice();

    /// Starts the device's thread and returns once WOM_OPEN has been delivered.
    void Start();

    MMRESULT Prepare(WAVEHDR *header);
    MMRESULT Unprepare(WAVEHDR *header);
    MMRESULT Write(WAVEHDR *header);
    MMRESULT Pause();
    MMRESULT Restart();
    MMRESULT Reset();
    /// Ends the device; afterwards every call answers MMSYSERR_INVALHANDLE.
    MMRESULT Close();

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

    /// Wakes the device's thread from its wait.
    void Wake();
    /// A header the device is done with.
    struct Finished {
        WAVEHDR *header;
        uint32_t length;
    };
    /// Delivers the finished headers' callbacks, then waits until the sink needs the thread
    /// again (the end of the block it plays, room for more frames, a completion due) or a
    /// caller does.
    void Sleep(std::unique_lock<std::mutex> &lock, const std::vector<Finished> &finished);
    /// Frames of a queued header not yet given to the sink.
    uint64_t FramesLeft(const Queued &queued) const;
    MMRESULT RunCommand(Command command);
    MMRESULT Execute(Command command, std::unique_lock<std::mutex> &lock);
    void ThreadMain();
    void Feed();
    /// Takes the played headers off the queue, marked done.
    std::vector<Finished> TakePlayed();
    /// Marks headers done.
    static std::vector<Finished> MarkDone(const std::deque<WAVEHDR *> &headers);
    /// Runs WOM_DONE for each, without the lock.
    void Deliver(const std::vector<Finished> &finished);
    void Callback(uint32_t message, uintptr_t param);
    void Note(WaveCall call, uint64_t amount, MMRESULT result);
    bool OnDeviceThread() const;

    const HWAVEOUT handle_;
    const std::shared_ptr<WaveBackend> backend_;
    std::unique_ptr<WaveSink> sink_;
    const WaveFormat format_;
    const WAVEOUTPROC callback_;
    const uintptr_t instance_;

    std::mutex mutex_;
    std::condition_variable settled_; // callers wait here for a command or the open
    std::deque<Queued> queue_;
    size_t written_ = 0;  // headers at the queue's head whose frames all went to the sink
    uint32_t offset_ = 0; // bytes of the next header already written
    bool paused_ = false;
    bool opened_ = false;
    std::atomic<bool> closed_{false}; // read without the lock once callbacks have run
    Pending *pending_ = nullptr;      // the command the device's thread is to run next
    const int wakeFd_;                // an eventfd: callers wake the device's thread through it
    std::thread thread_;
    std::atomic<std::thread::id> threadId_;
};

} // namespace platform
