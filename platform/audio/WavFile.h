#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

/// A WAV file that grows as frames are appended; its sizes are correct after every append.
class WavFile {
public:
    /// Creates the file with the given format record as its "fmt " chunk.
    WavFile(const std::string &path, const std::vector<uint8_t> &formatRecord);
    ~WavFile();
    WavFile(const WavFile &) = delete;
    WavFile &operator=(const WavFile &) = delete;

    /// False when the file could not be created or written.
    bool Good() const { return file_ != nullptr; }
    /// The format record the file was made with.
    const std::vector<uint8_t> &Format() const { return format_; }
    /// Appends sample bytes (zeros when data is null).
    void Append(const uint8_t *data, size_t bytes);

private:
    void WriteSizes();

    std::FILE *file_ = nullptr;
    std::vector<uint8_t> format_;
    uint32_t dataBytes_ = 0;
};

} // namespace platform
