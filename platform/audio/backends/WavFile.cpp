#include "platform/audio/backends/WavFile.h"

#include "platform/rtl/PosixFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Size fields of a streamed WAV: the largest they can say, as its length is not known.
constexpr uint32_t kStreamedSize = 0xFFFFFFFFu;

void AddLE32(std::vector<uint8_t> &out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(value >> shift));
}

void AddText(std::vector<uint8_t> &out, const char *text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

// Bytes of the header before the samples: "RIFF", size, "WAVE", the format chunk, "data", size.
uint64_t HeaderBytes(const std::vector<uint8_t> &format) {
    return 12 + 8 + format.size() + format.size() % 2 + 8;
}

// The frame size a format record gives (its block alignment), at least 1.
uint64_t FrameBytes(const std::vector<uint8_t> &format) {
    const uint64_t align = format.size() >= 14 ? format[12] | format[13] << 8 : 1;
    return std::max<uint64_t>(align, 1);
}

// The header for `dataBytes` of samples, or for a stream of unknown length.
std::vector<uint8_t> Header(const std::vector<uint8_t> &format, uint64_t dataBytes, bool streamed) {
    const uint64_t header = HeaderBytes(format);
    std::vector<uint8_t> out;
    AddText(out, "RIFF");
    AddLE32(out, streamed ? kStreamedSize : uint32_t(header - 8 + dataBytes));
    AddText(out, "WAVEfmt ");
    AddLE32(out, uint32_t(format.size()));
    out.insert(out.end(), format.begin(), format.end());
    if (format.size() % 2)
        out.push_back(0);
    AddText(out, "data");
    AddLE32(out, streamed ? kStreamedSize : uint32_t(dataBytes));
    return out;
}

} // namespace

WavFile::WavFile(const std::string &path, const std::vector<uint8_t> &formatRecord,
                 uint64_t dataLimit)
    : format_(formatRecord) {
    // The RIFF size counts everything after its own field.
    const uint64_t limit = std::min(dataLimit, kSizeLimit + 8 - HeaderBytes(format_));
    dataLimit_ = limit / FrameBytes(format_) * FrameBytes(format_);
    // Without O_NONBLOCK, a FIFO's open waits for a reader, for ever if none comes.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        // What ENXIO means here, in the user's words.
        error_ = errno == ENXIO ? "it is a FIFO that no program reads" : std::strerror(errno);
        return;
    }
    // The device writes at its own pace: a slow reader of a pipe holds it back.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        Fail(errno);
        return;
    }
    streamed_ = ::lseek(fd_, 0, SEEK_CUR) < 0;
    if (streamed_ && errno != ESPIPE) {
        Fail(errno);
        return;
    }
    const std::vector<uint8_t> header = Header(format_, 0, streamed_);
    Put(header.data(), header.size());
}

WavFile::~WavFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool WavFile::Room(size_t &bytes) const {
    if (!Good() || full_)
        return false;
    bytes = static_cast<size_t>(std::min<uint64_t>(bytes, dataLimit_ - dataBytes_));
    return true;
}

WavFile::Appended WavFile::Append(const uint8_t *data, size_t bytes) {
    if (bytes == 0)
        return Unchanged();
    size_t fits = bytes;
    if (!Room(fits))
        return Good() ? Appended::Full : Appended::Failed;
    if (!Put(data, fits))
        return Appended::Failed;
    return Wrote(fits, fits < bytes);
}

WavFile::Appended WavFile::AppendSilence(size_t bytes, uint8_t level) {
    if (bytes == 0)
        return Unchanged();
    size_t fits = bytes;
    if (!Room(fits))
        return Good() ? Appended::Full : Appended::Failed;
    std::array<uint8_t, 4096> silence;
    silence.fill(level);
    for (size_t left = fits; left > 0;) {
        const size_t chunk = std::min(left, silence.size());
        if (!Put(silence.data(), chunk))
            return Appended::Failed;
        left -= chunk;
    }
    return Wrote(fits, fits < bytes);
}

WavFile::Appended WavFile::Unchanged() const {
    if (!Good())
        return Appended::Failed;
    return full_ ? Appended::Full : Appended::All;
}

bool WavFile::Put(const uint8_t *data, size_t bytes) {
    if (const int error = WriteAllBytes(fd_, data, bytes)) {
        Fail(error);
        return false;
    }
    return true;
}

WavFile::Appended WavFile::Wrote(size_t bytes, bool cut) {
    dataBytes_ += bytes;
    if (!streamed_) {
        // Written in place, so the end of the file stays where the next samples go.
        const std::vector<uint8_t> header = Header(format_, dataBytes_, false);
        const size_t dataSize = header.size() - 4;
        int error = WriteAllBytes(fd_, header.data() + 4, 4, 4);
        if (!error)
            error = WriteAllBytes(fd_, header.data() + dataSize, 4, int64_t(dataSize));
        if (error) {
            Fail(error);
            return Appended::Failed;
        }
    }
    full_ = cut || dataBytes_ == dataLimit_;
    return cut ? Appended::Full : Appended::All;
}

void WavFile::Fail(int error) {
    error_ = std::strerror(error ? error : EIO);
}

} // namespace platform
