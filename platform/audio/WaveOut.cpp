#include "platform/audio/WaveOut.h"

#include "platform/audio/WaveBackend.h"
#include "platform/audio/WaveDevice.h"
#include "platform/rtl/Utf8.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace platform {
namespace {

constexpr uint16_t kExtensibleSize = sizeof(WAVEFORMATEXTENSIBLE) - sizeof(WAVEFORMATEX);

struct State {
    std::mutex mutex;
    std::shared_ptr<WaveBackend> selected;
    std::shared_ptr<WaveBackend> fromSetting;
    std::map<HWAVEOUT, std::shared_ptr<WaveDevice>> devices;
    HWAVEOUT lastHandle = 0;
};

// Never destroyed: devices left open at exit keep their threads.
State &TheState() {
    static State *state = new State;
    return *state;
}

std::shared_ptr<WaveDevice> FindDevice(HWAVEOUT handle) {
    State &state = TheState();
    std::lock_guard lock(state.mutex);
    const auto found = state.devices.find(handle);
    return found == state.devices.end() ? nullptr : found->second;
}

bool ValidHeader(const WAVEHDR *header, uint32_t size) {
    return header != nullptr && size >= sizeof(WAVEHDR);
}

// A header that may be played: its frames are somewhere. The device's thread reads them later,
// where a null pointer would crash the process rather than the call.
bool PlayableHeader(const WAVEHDR *header, uint32_t size) {
    return ValidHeader(header, size) && (header->lpData != nullptr || header->dwBufferLength == 0);
}

bool ValidDevice(WaveBackend &backend, uint32_t device) {
    return device == WAVE_MAPPER || device < backend.DeviceNames().size();
}

// A device's product name, "Default" for the mapper, its number when there is no such device.
std::string DeviceName(WaveBackend &backend, uint32_t device) {
    const std::vector<std::string> names = backend.DeviceNames();
    if (device == WAVE_MAPPER)
        return "Default";
    return device < names.size() ? names[device] : "#" + std::to_string(device);
}

thread_local std::string tOpenFailure;

} // namespace

MMRESULT ParseWaveFormat(const WAVEFORMATEX *record, WaveFormat &format) {
    if (record == nullptr)
        return MMSYSERR_INVALPARAM;
    size_t size = sizeof(WAVEFORMATEX);
    if (record->wFormatTag == WAVE_FORMAT_EXTENSIBLE) {
        if (record->cbSize < kExtensibleSize)
            return WAVERR_BADFORMAT;
        const auto *extensible = reinterpret_cast<const WAVEFORMATEXTENSIBLE *>(record);
        TGUID subFormat;
        std::memcpy(&subFormat, &extensible->SubFormat, sizeof subFormat);
        if (subFormat != KSDATAFORMAT_SUBTYPE_PCM ||
            extensible->wValidBitsPerSample > record->wBitsPerSample)
            return WAVERR_BADFORMAT;
        size += kExtensibleSize;
    } else if (record->wFormatTag != WAVE_FORMAT_PCM) {
        return WAVERR_BADFORMAT;
    }
    const uint16_t bits = record->wBitsPerSample;
    const bool knownWidth = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!knownWidth || record->nChannels == 0 || record->nSamplesPerSec == 0 ||
        record->nBlockAlign != record->nChannels * (bits / 8))
        return WAVERR_BADFORMAT;
    format.channels = record->nChannels;
    format.rate = record->nSamplesPerSec;
    format.bits = bits;
    format.blockAlign = record->nBlockAlign;
    const auto *bytes = reinterpret_cast<const uint8_t *>(record);
    format.record.assign(bytes, bytes + size);
    // A plain record keeps its 18 bytes; only what was checked is carried.
    if (record->wFormatTag == WAVE_FORMAT_PCM)
        reinterpret_cast<WAVEFORMATEX *>(format.record.data())->cbSize = 0;
    else
        reinterpret_cast<WAVEFORMATEX *>(format.record.data())->cbSize = kExtensibleSize;
    return MMSYSERR_NOERROR;
}

void Observe(WaveBackend &backend, WaveCall call, HWAVEOUT handle, uint64_t amount,
             MMRESULT result) {
    if (WaveObserver *observer = backend.Observer())
        observer->Record({call, handle, MonotonicNanos(), GetCurrentThreadId(), amount, result});
}

std::string WaveOutOpenFailure() {
    return tOpenFailure;
}

void SelectWaveBackend(std::shared_ptr<WaveBackend> backend) {
    State &state = TheState();
    std::lock_guard lock(state.mutex);
    state.selected = std::move(backend);
}

std::shared_ptr<WaveBackend> CurrentWaveBackend() {
    State &state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.selected)
        return state.selected;
    if (!state.fromSetting)
        state.fromSetting = WaveBackendFromSetting(std::getenv("SV_AUDIO"));
    return state.fromSetting;
}

uint32_t waveOutGetNumDevs() {
    return static_cast<uint32_t>(CurrentWaveBackend()->DeviceNames().size());
}

MMRESULT waveOutGetDevCapsW(uint32_t uDeviceID, WAVEOUTCAPSW *pwoc, uint32_t cbwoc) {
    if (pwoc == nullptr)
        return MMSYSERR_INVALPARAM;
    const std::shared_ptr<WaveBackend> backend = CurrentWaveBackend();
    const std::vector<std::string> names = backend->DeviceNames();
    if (uDeviceID != WAVE_MAPPER && uDeviceID >= names.size())
        return MMSYSERR_BADDEVICEID;
    const MMRESULT result = backend->QueryCaps(uDeviceID);
    Observe(*backend, WaveCall::Caps, 0, uDeviceID, result);
    if (result != MMSYSERR_NOERROR)
        return result;
    WAVEOUTCAPSW caps{};
    const std::string &name = uDeviceID == WAVE_MAPPER ? std::string("Default") : names[uDeviceID];
    const std::u16string wide = Utf8ToUtf16(name);
    const size_t length = std::min<size_t>(wide.size(), std::size(caps.szPname) - 1);
    std::copy_n(wide.begin(), length, caps.szPname);
    caps.wChannels = 2;
    // A shorter record, as an older caller knows it, gets the bytes that fit.
    std::memcpy(pwoc, &caps, std::min<size_t>(cbwoc, sizeof caps));
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutOpen(HWAVEOUT *phwo, uint32_t uDeviceID, const WAVEFORMATEX *pwfx,
                     WAVEOUTPROC dwCallback, uintptr_t dwInstance, uint32_t fdwOpen) {
    const bool query = (fdwOpen & WAVE_FORMAT_QUERY) != 0;
    if (phwo == nullptr && !query)
        return MMSYSERR_INVALPARAM;
    const uint32_t callbackType = fdwOpen & CALLBACK_TYPEMASK;
    if (callbackType != CALLBACK_FUNCTION && (callbackType != 0 || dwCallback != nullptr))
        return MMSYSERR_INVALPARAM;
    const std::shared_ptr<WaveBackend> backend = CurrentWaveBackend();
    WaveFormat format;
    std::string cause;
    MMRESULT result = MMSYSERR_BADDEVICEID;
    if (!ValidDevice(*backend, uDeviceID))
        cause = "no such device";
    else if ((result = ParseWaveFormat(pwfx, format)) != MMSYSERR_NOERROR)
        cause = "the format cannot be played";
    // A query only asks whether the format would play: nothing is opened, no callback runs.
    if (query && result == MMSYSERR_NOERROR) {
        tOpenFailure.clear();
        return MMSYSERR_NOERROR;
    }
    State &state = TheState();
    HWAVEOUT handle = 0;
    if (result == MMSYSERR_NOERROR) {
        std::lock_guard lock(state.mutex);
        handle = ++state.lastHandle;
    }
    std::unique_ptr<WaveSink> sink;
    if (result == MMSYSERR_NOERROR)
        result = backend->Open(handle, uDeviceID, format, sink, cause);
    Observe(*backend, WaveCall::Open, handle, uDeviceID, result);
    tOpenFailure.clear();
    if (result != MMSYSERR_NOERROR) {
        tOpenFailure = backend->Name() + " back-end, device \"" + DeviceName(*backend, uDeviceID) +
                       "\": " + cause;
        return result;
    }
    auto device = std::make_shared<WaveDevice>(handle, backend, std::move(sink), format, dwCallback,
                                               dwInstance);
    device->Start();
    {
        std::lock_guard lock(state.mutex);
        state.devices[handle] = device;
    }
    *phwo = handle;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT hwo) {
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    if (!device)
        return MMSYSERR_INVALHANDLE;
    const MMRESULT result = device->Close();
    if (result == MMSYSERR_NOERROR) {
        State &state = TheState();
        std::lock_guard lock(state.mutex);
        state.devices.erase(hwo);
    }
    return result;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT hwo, WAVEHDR *pwh, uint32_t cbwh) {
    if (!PlayableHeader(pwh, cbwh))
        return MMSYSERR_INVALPARAM;
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Prepare(pwh) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT hwo, WAVEHDR *pwh, uint32_t cbwh) {
    if (!ValidHeader(pwh, cbwh))
        return MMSYSERR_INVALPARAM;
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Unprepare(pwh) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutWrite(HWAVEOUT hwo, WAVEHDR *pwh, uint32_t cbwh) {
    if (!PlayableHeader(pwh, cbwh))
        return MMSYSERR_INVALPARAM;
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Write(pwh) : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutPause(HWAVEOUT hwo) {
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Pause() : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutRestart(HWAVEOUT hwo) {
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Restart() : MMSYSERR_INVALHANDLE;
}

MMRESULT waveOutReset(HWAVEOUT hwo) {
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Reset() : MMSYSERR_INVALHANDLE;
}

std::string WaveOutFailure(HWAVEOUT hwo) {
    const std::shared_ptr<WaveDevice> device = FindDevice(hwo);
    return device ? device->Failure() : std::string();
}

} // namespace platform
