#pragma once

// The interface every back-end of the wave output calls implements. The calls themselves
// (handles, header flags, queue, callbacks, result codes) are shared; a back-end only lists
// its devices and plays frames.

#include "platform/audio/WaveObserver.h"
#include "platform/audio/WaveOut.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <poll.h>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// A checked open format.
struct WaveFormat {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0; // container bits per sample
    uint16_t blockAlign = 0;
    std::vector<uint8_t> record; // the format record as given (18 + cbSize bytes)
};

/// Checks a format record and fills `format`; WAVERR_BADFORMAT when it cannot be played.
MMRESULT ParseWaveFormat(const WAVEFORMATEX *record, WaveFormat &format);

/// One open stream of a back-end. Only its device's own thread calls it.
class WaveSink {
public:
    virtual ~WaveSink() = default;
    /// Frames the device takes now.
    virtual uint64_t Writable() = 0;
    /// Plays frames (at most what Writable offered).
    virtual void Write(const uint8_t *data, uint64_t frames) = 0;
    /// The device wanted frames that nobody had written: it plays silence.
    virtual void Starve(uint64_t frames) = 0;
    /// Frames due before `timeNs` (monotonic) that were not written were silence: a header
    /// written at that time is about to be played.
    virtual void SilenceUntil(int64_t timeNs) = 0;
    /// Position of the next frame written, counted from the open or the last reset.
    virtual uint64_t Written() = 0;
    /// Frames actually played, on the same count.
    virtual uint64_t Played() = 0;
    /// Stops consuming at once.
    virtual MMRESULT Pause() = 0;
    /// Consumes again.
    virtual MMRESULT Restart() = 0;
    /// Drops everything held; both counts go to 0.
    virtual MMRESULT Reset() = 0;
    /// When the sink will have played up to `position` (on the Written count), on the monotonic
    /// clock; nullopt when it cannot tell (paused, not started).
    virtual std::optional<int64_t> TimeOfPosition(uint64_t position) = 0;
    /// Descriptors that become ready once the sink takes frames again; empty for a sink that
    /// takes them as time passes (TimeOfPosition then says when).
    virtual std::vector<pollfd> RoomDescriptors() { return {}; }
    /// Hands what poll returned for RoomDescriptors back to the sink.
    virtual void Polled(std::span<pollfd> descriptors) { (void)descriptors; }
    /// Why the last Pause, Restart or Reset that failed failed, in words; empty when unknown.
    virtual std::string Cause() { return {}; }
    /// Why the sink can no longer play as it should (a file it writes failed), once per
    /// failure; empty otherwise. The device reports it through its callback.
    virtual std::string NewFailure() { return {}; }
    /// A descriptor that becomes readable once NewFailure has a failure to tell, whenever that
    /// comes: a device with nothing else to wait for hears of it at once. -1 when none can come.
    virtual int FailureDescriptor() { return -1; }
};

/// A family of devices: lists them and opens streams on them.
class WaveBackend {
public:
    virtual ~WaveBackend() = default;
    /// The back-end as SV_AUDIO names it, for messages.
    virtual std::string Name() const = 0;
    /// Product names, in device-number order.
    virtual std::vector<std::string> DeviceNames() = 0;
    /// Result of a capability query for a listed device or the mapper.
    virtual MMRESULT QueryCaps(uint32_t device) {
        (void)device;
        return MMSYSERR_NOERROR;
    }
    /// Opens a stream on a listed device or the mapper; on a failure `cause` says why, in words.
    virtual MMRESULT Open(HWAVEOUT handle, uint32_t device, const WaveFormat &format,
                          std::unique_ptr<WaveSink> &sink, std::string &cause) = 0;
    /// The observer of this back-end's calls, or null; asked on every call of every block, so a
    /// plain virtual call rather than a cast.
    virtual WaveObserver *Observer() { return nullptr; }
};

/// Hands a call or event about `handle` to `backend`'s observer, when it has one.
void Observe(WaveBackend &backend, WaveCall call, HWAVEOUT handle, uint64_t amount,
             MMRESULT result);

/// Makes `backend` the one later opens and device queries use; null returns to the SV_AUDIO
/// setting. Devices already open keep theirs.
void SelectWaveBackend(std::shared_ptr<WaveBackend> backend);

/// The back-end in use: the selected one, or the one SV_AUDIO names ("alsa" when unset,
/// "wav:PATH", "null").
std::shared_ptr<WaveBackend> CurrentWaveBackend();

/// The back-end a SV_AUDIO value names; an unknown value is reported on stderr, with the known
/// names, and plays nothing.
std::shared_ptr<WaveBackend> WaveBackendFromSetting(const char *setting);

} // namespace platform
