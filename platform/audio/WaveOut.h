#pragma once

// The wave output calls the audio components are written against: devices are numbered, opened
// with a format and a callback, and play prepared headers in order. Behind them stands one
// back-end (sound card, capture file or nothing), chosen by SelectWaveBackend or SV_AUDIO.

#include "platform/rtl/Guid.h"
#include "platform/timer/MmResult.h"

#include <cstdint>
#include <string>

namespace platform {

/// A device handle: a positive number, never reused; 0 is no device.
using HWAVEOUT = int32_t;

inline constexpr MMRESULT MMSYSERR_NOERROR = 0;
inline constexpr MMRESULT MMSYSERR_ERROR = 1;
inline constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
inline constexpr MMRESULT MMSYSERR_ALLOCATED = 4;
inline constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
inline constexpr MMRESULT MMSYSERR_NODRIVER = 6;
inline constexpr MMRESULT MMSYSERR_NOMEM = 7;
inline constexpr MMRESULT WAVERR_BADFORMAT = 32;
inline constexpr MMRESULT WAVERR_STILLPLAYING = 33;
inline constexpr MMRESULT WAVERR_UNPREPARED = 34;

/// The device number that stands for the system's default output.
inline constexpr uint32_t WAVE_MAPPER = 0xFFFFFFFF;

/// Open flags: only ask whether the format plays, opening nothing; the callback is a function;
/// synchronous drivers are allowed; the device is reached through the mapper.
inline constexpr uint32_t WAVE_FORMAT_QUERY = 0x0001;
inline constexpr uint32_t CALLBACK_FUNCTION = 0x00030000;
inline constexpr uint32_t CALLBACK_TYPEMASK = 0x00070000;
inline constexpr uint32_t WAVE_ALLOWSYNC = 0x0002;
inline constexpr uint32_t WAVE_MAPPED = 0x0004;

/// Callback messages: device opened, device closed, a header has been played.
inline constexpr uint32_t WOM_OPEN = 955;
inline constexpr uint32_t WOM_CLOSE = 956;
inline constexpr uint32_t WOM_DONE = 957;
/// Callback message of this layer's own, outside the system's range: the device can no longer
/// play as it should while it plays (a file it writes failed); WaveOutFailure says why. It
/// goes on taking and returning headers.
inline constexpr uint32_t WOM_FAILED = 0x8001;

/// Header flags.
inline constexpr uint32_t WHDR_DONE = 0x01;
inline constexpr uint32_t WHDR_PREPARED = 0x02;
inline constexpr uint32_t WHDR_INQUEUE = 0x10;

/// Format tags: plain PCM and the extensible record.
inline constexpr uint16_t WAVE_FORMAT_PCM = 1;
inline constexpr uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

#pragma pack(push, 1)
/// The common head of every wave format record (18 bytes); an extensible record follows it with
/// cbSize 22 more bytes: valid bits, channel mask and the sub-format identifier.
struct WAVEFORMATEX {
    uint16_t wFormatTag;
    uint16_t nChannels;
    uint32_t nSamplesPerSec;
    uint32_t nAvgBytesPerSec;
    uint16_t nBlockAlign;
    uint16_t wBitsPerSample;
    uint16_t cbSize;
};

/// The extensible record: the common head with cbSize 22, then the valid bits, the channel mask
/// and the sub-format identifier (40 bytes).
struct WAVEFORMATEXTENSIBLE {
    WAVEFORMATEX Format;
    /// Significant bits per sample (the same bytes also serve as samples per block).
    uint16_t wValidBitsPerSample;
    uint32_t dwChannelMask;
    TGUID SubFormat;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18);
static_assert(sizeof(WAVEFORMATEXTENSIBLE) == 40);

/// The sub-format identifier of integer PCM in an extensible record.
inline constexpr TGUID KSDATAFORMAT_SUBTYPE_PCM =
    TGUID::Parse("{00000001-0000-0010-8000-00AA00389B71}");

/// One block of samples handed to a device; the caller owns it and its data.
struct WAVEHDR {
    char *lpData;
    uint32_t dwBufferLength;
    uint32_t dwBytesRecorded;
    uintptr_t dwUser;
    uint32_t dwFlags;
    uint32_t dwLoops;
    WAVEHDR *lpNext;
    uintptr_t reserved;
};

/// What a device reports about itself; szPname is its product name, NUL-terminated.
struct WAVEOUTCAPSW {
    uint16_t wMid;
    uint16_t wPid;
    uint32_t vDriverVersion;
    char16_t szPname[32];
    uint32_t dwFormats;
    uint16_t wChannels;
    uint16_t wReserved1;
    uint32_t dwSupport;
};
static_assert(sizeof(WAVEOUTCAPSW) == 84);

/// The device callback: handle, message, the instance given to the open, two parameters
/// (for WOM_DONE the first is the header).
using WAVEOUTPROC = void (*)(HWAVEOUT hwo, uint32_t uMsg, uintptr_t dwInstance, uintptr_t dwParam1,
                             uintptr_t dwParam2);

/// Number of output devices (the mapper not counted).
uint32_t waveOutGetNumDevs();
/// Fills the capabilities of device uDeviceID (or the mapper) into the first cbwoc bytes of
/// pwoc; a shorter record gets the bytes that fit, a size of 0 none.
MMRESULT waveOutGetDevCapsW(uint32_t uDeviceID, WAVEOUTCAPSW *pwoc, uint32_t cbwoc);
/// Opens device uDeviceID with a format; WOM_OPEN reaches the callback before it returns. With
/// WAVE_FORMAT_QUERY it only answers whether the device plays the format (phwo may be null).
MMRESULT waveOutOpen(HWAVEOUT *phwo, uint32_t uDeviceID, const WAVEFORMATEX *pwfx,
                     WAVEOUTPROC dwCallback, uintptr_t dwInstance, uint32_t fdwOpen);
/// Closes a device with no header queued; no callback runs after it returns.
MMRESULT waveOutClose(HWAVEOUT hwo);
/// Marks a header prepared for writing.
MMRESULT waveOutPrepareHeader(HWAVEOUT hwo, WAVEHDR *pwh, uint32_t cbwh);
/// Clears the prepared mark of a header that is not queued.
MMRESULT waveOutUnprepareHeader(HWAVEOUT hwo, WAVEHDR *pwh, uint32_t cbwh);
/// Queues a prepared header for playing.
MMRESULT waveOutWrite(HWAVEOUT hwo, WAVEHDR *pwh, uint32_t cbwh);
/// Stops playing at once, keeping the queue and the position.
MMRESULT waveOutPause(HWAVEOUT hwo);
/// Plays on after a pause.
MMRESULT waveOutRestart(HWAVEOUT hwo);
/// Stops and returns every queued header as done before it returns; the position goes to 0.
MMRESULT waveOutReset(HWAVEOUT hwo);

/// What the calling thread's last failed waveOutOpen met, in words: the back-end, the device
/// and the cause. Empty after a successful open.
std::string WaveOutOpenFailure();

/// What device hwo last failed at, in words: a pause, restart or reset that failed, or what it
/// reported with WOM_FAILED. Empty when it says nothing or there is no such device.
std::string WaveOutFailure(HWAVEOUT hwo);

} // namespace platform
