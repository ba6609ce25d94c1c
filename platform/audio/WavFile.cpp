#include "platform/audio/WavFile.h"

#include <array>

namespace platform {
namespace {

void PutLE32(std::FILE *file, uint32_t value) {
    const std::array<uint8_t, 4> bytes = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                          uint8_t(value >> 24)};
    std::fwrite(bytes.data(), 1, bytes.size(), file);
}

} // namespace

WavFile::WavFile(const std::string &path, const std::vector<uint8_t> &formatRecord)
    : file_(std::fopen(path.c_str(), "wb")), format_(formatRecord) {
    if (!file_)
        return;
    std::fwrite("RIFF", 1, 4, file_);
    PutLE32(file_, 0);
    std::fwrite("WAVEfmt ", 1, 8, file_);
    PutLE32(file_, static_cast<uint32_t>(format_.size()));
    std::fwrite(format_.data(), 1, format_.size(), file_);
    if (format_.size() % 2)
        std::fputc(0, file_);
    std::fwrite("data", 1, 4, file_);
    PutLE32(file_, 0);
    WriteSizes();
}

WavFile::~WavFile() {
    if (file_)
        std::fclose(file_);
}

void WavFile::Append(const uint8_t *data, size_t bytes) {
    if (!file_)
        return;
    if (data) {
        std::fwrite(data, 1, bytes, file_);
    } else {
        static const std::array<uint8_t, 4096> zeros{};
        for (size_t left = bytes; left > 0;) {
            const size_t chunk = std::min(left, zeros.size());
            std::fwrite(zeros.data(), 1, chunk, file_);
            left -= chunk;
        }
    }
    dataBytes_ += static_cast<uint32_t>(bytes);
    WriteSizes();
}

void WavFile::WriteSizes() {
    const long formatEnd = 20 + static_cast<long>(format_.size() + format_.size() % 2);
    std::fseek(file_, 4, SEEK_SET);
    PutLE32(file_, static_cast<uint32_t>(formatEnd + 8 + dataBytes_ - 8));
    std::fseek(file_, formatEnd + 4, SEEK_SET);
    PutLE32(file_, dataBytes_);
    std::fseek(file_, 0, SEEK_END);
    std::fflush(file_);
}

} // namespace platform
