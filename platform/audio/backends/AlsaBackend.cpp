#include "platform/audio/backends/AlsaBackend.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char *kDefaultPcm = "default";
// A period of about four 1024-frame blocks at 44.1 kHz (at least one), so the device's thread
// wakes, and reports played blocks, once per four; two of them in the buffer, so a wake-up still
// finds a whole period queued.
constexpr unsigned kPeriodMicros = 100000;
constexpr unsigned kPeriodsPerBuffer = 2;
constexpr snd_pcm_uframes_t kMinPeriodFrames = 1024;
constexpr int64_t kRetryNanos = 50000000;

// The library's own diagnostics would go to stderr; failures reach the caller as result codes.
void Quiet(const char *, int, const char *, int, const char *, ...) {}

MMRESULT ResultOf(int error) {
    switch (-error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return MMSYSERR_BADDEVICEID;
    case EBUSY:
    case EAGAIN:
        return MMSYSERR_ALLOCATED;
    case EINVAL:
        return WAVERR_BADFORMAT;
    case ENOMEM:
        return MMSYSERR_NOMEM;
    default:
        return MMSYSERR_ERROR;
    }
}

snd_pcm_format_t SampleFormat(uint16_t bits) {
    switch (bits) {
    case 8:
        return SND_PCM_FORMAT_U8;
    case 16:
        return SND_PCM_FORMAT_S16_LE;
    case 24:
        return SND_PCM_FORMAT_S24_3LE;
    default:
        return SND_PCM_FORMAT_S32_LE;
    }
}

// The PCMs ALSA's device hints describe.
std::vector<PcmHint> Hints() {
    std::vector<PcmHint> hints;
    void **list = nullptr;
    if (snd_device_name_hint(-1, "pcm", &list) < 0)
        return hints;
    for (void **hint = list; *hint; ++hint) {
        char *name = snd_device_name_get_hint(*hint, "NAME");
        char *direction = snd_device_name_get_hint(*hint, "IOID");
        if (name)
            hints.push_back({name, direction ? direction : ""});
        std::free(name);
        std::free(direction);
    }
    snd_device_name_free_hint(list);
    return hints;
}

// How a name reads in a device list: the characters a device name keeps, in lower case.
std::string ListedAs(std::string_view name) {
    std::string key(name.substr(0, std::size(WAVEOUTCAPSW{}.szPname) - 1));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

// One open PCM, fed without blocking by its device's thread.
class AlsaSink : public WaveSink {
public:
    AlsaSink(snd_pcm_t *pcm, const WaveFormat &format) : pcm_(pcm), format_(format) {
        snd_pcm_hw_params_t *hw = nullptr;
        snd_pcm_hw_params_alloca(&hw);
        if (snd_pcm_hw_params_current(pcm_, hw) == 0)
            canPause_ = snd_pcm_hw_params_can_pause(hw) == 1;
    }

    ~AlsaSink() override {
        snd_pcm_drop(pcm_);
        snd_pcm_close(pcm_);
    }

    uint64_t Writable() override {
        snd_pcm_sframes_t avail = snd_pcm_avail_update(pcm_);
        if (avail < 0) {
            Recover(static_cast<int>(avail));
            avail = snd_pcm_avail_update(pcm_);
        }
        return avail > 0 ? static_cast<uint64_t>(avail) : 0;
    }

    void Write(const uint8_t *data, uint64_t frames) override {
        while (frames > 0) {
            snd_pcm_sframes_t done = snd_pcm_writei(pcm_, data, frames);
            if (done == -EAGAIN)
                return;
            if (done < 0) {
                if (!Recover(static_cast<int>(done)))
                    return;
                continue;
            }
            written_ += static_cast<uint64_t>(done);
            data += static_cast<size_t>(done) * format_.blockAlign;
            frames -= static_cast<uint64_t>(done);
        }
    }

    // The card plays its own silence when it runs dry.
    void Starve(uint64_t) override {}
    void SilenceUntil(int64_t) override {}

    uint64_t Written() override { return written_; }

    uint64_t Played() override {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm_, &delay) < 0 || delay < 0)
            return written_;
        return written_ - std::min<uint64_t>(static_cast<uint64_t>(delay), written_);
    }

    MMRESULT Pause() override {
        // A card that cannot pause is simply not fed; it plays out the little it holds.
        if (canPause_ && snd_pcm_state(pcm_) == SND_PCM_STATE_RUNNING)
            hwPaused_ = snd_pcm_pause(pcm_, 1) == 0;
        return MMSYSERR_NOERROR;
    }

    MMRESULT Restart() override {
        if (hwPaused_) {
            const int error = snd_pcm_pause(pcm_, 0);
            hwPaused_ = false;
            if (error < 0 && !Recover(error))
                return ResultOf(error);
        }
        return MMSYSERR_NOERROR;
    }

    MMRESULT Reset() override {
        snd_pcm_drop(pcm_);
        hwPaused_ = false;
        written_ = 0;
        const int error = snd_pcm_prepare(pcm_);
        return error < 0 ? ResultOf(error) : MMSYSERR_NOERROR;
    }

    std::optional<int64_t> TimeOfPosition(uint64_t position) override {
        // A PCM that failed is looked at again after a while rather than polled.
        if (failed_)
            return MonotonicNanos() + kRetryNanos;
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING || snd_pcm_delay(pcm_, &delay) < 0)
            return std::nullopt;
        const uint64_t played =
            written_ - std::min<uint64_t>(std::max<snd_pcm_sframes_t>(delay, 0), written_);
        const uint64_t ahead = position > played ? position - played : 0;
        return MonotonicNanos() + static_cast<int64_t>(ahead * 1000000000ull / format_.rate);
    }

    // The PCM wakes the device's thread once a period (at least one block) is free.
    std::vector<pollfd> RoomDescriptors() override {
        if (failed_)
            return {};
        const int count = snd_pcm_poll_descriptors_count(pcm_);
        std::vector<pollfd> descriptors(static_cast<size_t>(std::max(count, 0)));
        const int filled = snd_pcm_poll_descriptors(pcm_, descriptors.data(),
                                                    static_cast<unsigned>(descriptors.size()));
        descriptors.resize(static_cast<size_t>(std::max(filled, 0)));
        return descriptors;
    }

    void Polled(std::span<pollfd> descriptors) override {
        unsigned short events = 0;
        if (!descriptors.empty() &&
            snd_pcm_poll_descriptors_revents(pcm_, descriptors.data(),
                                             static_cast<unsigned>(descriptors.size()),
                                             &events) == 0 &&
            (events & (POLLERR | POLLHUP | POLLNVAL)))
            failed_ = !Recover(-EPIPE);
    }

private:
    // Recovers from an underrun or a suspend; false when the PCM cannot go on.
    bool Recover(int error) {
        if (error == -ESTRPIPE) {
            while (snd_pcm_resume(pcm_) == -EAGAIN)
                usleep(1000);
        }
        failed_ = snd_pcm_prepare(pcm_) != 0;
        return !failed_;
    }

    snd_pcm_t *pcm_;
    const WaveFormat format_;
    uint64_t written_ = 0;
    bool canPause_ = false;
    bool hwPaused_ = false;
    bool failed_ = false; // the PCM could not be prepared again
};

// Sets the format, a period of at least one block and a buffer of a few periods, wakes when a
// period is free, and starts on the first frame so a short stream is played, not held back.
int Configure(snd_pcm_t *pcm, const WaveFormat &format) {
    snd_pcm_hw_params_t *hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    snd_pcm_uframes_t period = std::max<snd_pcm_uframes_t>(
        kMinPeriodFrames, snd_pcm_uframes_t(format.rate) * kPeriodMicros / 1000000);
    snd_pcm_uframes_t buffer = period * kPeriodsPerBuffer;
    unsigned rate = format.rate;
    int error = snd_pcm_hw_params_any(pcm, hw);
    if (error == 0)
        error = snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED);
    if (error == 0)
        error = snd_pcm_hw_params_set_format(pcm, hw, SampleFormat(format.bits));
    if (error == 0)
        error = snd_pcm_hw_params_set_channels(pcm, hw, format.channels);
    if (error == 0)
        error = snd_pcm_hw_params_set_rate_resample(pcm, hw, 1);
    if (error == 0)
        error = snd_pcm_hw_params_set_rate_near(pcm, hw, &rate, nullptr);
    if (error == 0 && rate != format.rate)
        error = -EINVAL;
    if (error == 0)
        error = snd_pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer);
    if (error == 0)
        error = snd_pcm_hw_params_set_period_size_near(pcm, hw, &period, nullptr);
    if (error == 0)
        error = snd_pcm_hw_params(pcm, hw);
    if (error == 0)
        error = snd_pcm_hw_params_get_period_size(hw, &period, nullptr);
    snd_pcm_sw_params_t *sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    if (error == 0)
        error = snd_pcm_sw_params_current(pcm, sw);
    if (error == 0)
        error = snd_pcm_sw_params_set_avail_min(pcm, sw, period);
    if (error == 0)
        error = snd_pcm_sw_params_set_start_threshold(pcm, sw, 1);
    if (error == 0)
        error = snd_pcm_sw_params(pcm, sw);
    return error;
}

} // namespace

AlsaBackend::AlsaBackend() {
    snd_lib_error_set_handler(Quiet);
}

std::vector<std::string> PlaybackDevices(const std::vector<PcmHint> &hints) {
    std::vector<std::string> names;
    std::set<std::string> listed{ListedAs(kDefaultPcm)};
    for (const PcmHint &hint : hints)
        if (hint.direction != "Input" && listed.insert(ListedAs(hint.name)).second)
            names.push_back(hint.name);
    return names;
}

std::vector<std::string> AlsaBackend::DeviceNames() {
    return PlaybackDevices(Hints());
}

MMRESULT AlsaBackend::Open(HWAVEOUT handle, uint32_t device, const WaveFormat &format,
                           std::unique_ptr<WaveSink> &sink, std::string &cause) {
    (void)handle;
    const std::vector<std::string> names = DeviceNames();
    const std::string pcmName = device < names.size() ? names[device] : kDefaultPcm;
    snd_pcm_t *pcm = nullptr;
    int error = snd_pcm_open(&pcm, pcmName.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0) {
        cause = "ALSA PCM \"" + pcmName + "\" cannot be opened: " + snd_strerror(error);
        return ResultOf(error);
    }
    error = Configure(pcm, format);
    if (error < 0) {
        snd_pcm_close(pcm);
        cause = "ALSA PCM \"" + pcmName + "\" refuses the format: " + snd_strerror(error);
        return ResultOf(error);
    }
    sink = std::make_unique<AlsaSink>(pcm, format);
    return MMSYSERR_NOERROR;
}

} // namespace platform
