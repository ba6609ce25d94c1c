#include "platform/audio/backends/WavFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

void PutLE32(std::FILE *file, uint32_t value) {
    const std::array<uint8_t, 4> bytes = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                          uint8_t(value >> 24)};
    std::fwrite(bytes.data(), 1, bytes.size(), file);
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

} // namespace

WavFile::WavFile(const std::string &path, const std::vector<uint8_t> &formatRecord,
                 uint64_t dataLimit)
    : file_(std::fopen(path.c_str(), "wb")), format_(formatRecord) {
    // The RIFF size counts everything after its own field.
    const uint64_t limit = std::min(dataLimit, kSizeLimit + 8 - HeaderBytes(format_));
    dataLimit_ = limit / FrameBytes(format_) * FrameBytes(format_);
    if (!file_) {
        Fail();
        return;
    }
    std::fwrite("RIFF", 1, 4, file_);
    PutLE32(file_, 0);
    std::fwrite("WAVEfmt ", 1, 8, file_);
    PutLE32(file_, static_cast<uint32_t>(format_.size()));
    std::fwrite(format_.data(), 1, format_.size(), file_);
    if (format_.size() % 2)
        std::fputc(0, file_);
    std::fwrite("data", 1, 4, file_);
    PutLE32(file_, 0);
    Wrote(0, false);
}

WavFile::~WavFile() {
    if (file_)
        std::fclose(file_);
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
    std::fwrite(data, 1, fits, file_);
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
        std::fwrite(silence.data(), 1, chunk, file_);
        left -= chunk;
    }
    return Wrote(fits, fits < bytes);
}

WavFile::Appended WavFile::Unchanged() const {
    if (!Good())
        return Appended::Failed;
    return full_ ? Appended::Full : Appended::All;
}

WavFile::Appended WavFile::Wrote(size_t bytes, bool cut) {
    dataBytes_ += bytes;
    const uint64_t header = HeaderBytes(format_);
    std::fseek(file_, 4, SEEK_SET);
    PutLE32(file_, static_cast<uint32_t>(header - 8 + dataBytes_));
    std::fseek(file_, static_cast<long>(header - 4), SEEK_SET);
    PutLE32(file_, static_cast<uint32_t>(dataBytes_));
    std::fseek(file_, 0, SEEK_END);
    // Buffered writes fail late: a full disk shows at the flush.
    if (std::fflush(file_) != 0 || std::ferror(file_)) {
        Fail();
        return Appended::Failed;
    }
    full_ = cut || dataBytes_ == dataLimit_;
    return cut ? Appended::Full : Appended::All;
}

void WavFile::Fail() {
    error_ = std::strerror(errno ? errno : EIO);
}

} // namespace platform
