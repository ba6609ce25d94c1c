#pragma once

// A WAV file written while it grows, readable at any moment and finished at the format's
// 4 GiB size limit; on a pipe or FIFO, a stream that never seeks.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// A WAV file that grows as frames are appended; its sizes are patched after every append, so
/// a program killed at any moment leaves a playable file. An output that cannot seek (a pipe,
/// a FIFO) gets the header once with its sizes at their maximum, as streamed WAV has them.
class WavFile {
public:
    /// What an append did.
    enum class Appended {
        All,    // every byte was written
        Full,   // the file has reached its size limit and is finished; the rest is dropped
        Failed, // the file could not be written (Error says why)
    };

    /// Most sample bytes the 32-bit sizes of a WAV file allow.
    static constexpr uint64_t kSizeLimit = 0xFFFFFFFFu;

    /// Creates the file with the given format record as its "fmt " chunk; `dataLimit` caps
    /// the sample bytes below the format's own limit (whole frames are kept). A FIFO is opened
    /// without waiting: one that nobody reads fails at once.
    WavFile(const std::string &path, const std::vector<uint8_t> &formatRecord,
            uint64_t dataLimit = kSizeLimit);
    ~WavFile();
    WavFile(const WavFile &) = delete;
    WavFile &operator=(const WavFile &) = delete;

    /// False when the file could not be created or a write failed.
    bool Good() const { return fd_ >= 0 && error_.empty(); }
    /// True when the output cannot seek and takes a streamed WAV.
    bool Streamed() const { return streamed_; }
    /// Why the file could not be created or written; empty while all is well.
    const std::string &Error() const { return error_; }
    /// The format record the file was made with.
    const std::vector<uint8_t> &Format() const { return format_; }
    /// Appends sample bytes.
    Appended Append(const uint8_t *data, size_t bytes);
    /// Appends `bytes` of silence at the given sample level.
    Appended AppendSilence(size_t bytes, uint8_t level);

private:
    /// How many of `bytes` still fit; false once nothing more may be written.
    bool Room(size_t &bytes) const;
    /// What appending nothing does: the file stays as it is, sizes included.
    Appended Unchanged() const;
    /// Writes every byte at the end of the output; false (with Error set) on a failure.
    bool Put(const uint8_t *data, size_t bytes);
    /// Adds written bytes and, on a seekable output, patches the sizes.
    Appended Wrote(size_t bytes, bool cut);
    void Fail(int error);

    int fd_ = -1;
    bool streamed_ = false;
    std::vector<uint8_t> format_;
    uint64_t dataLimit_;
    uint64_t dataBytes_ = 0;
    bool full_ = false;
    std::string error_;
};

} // namespace platform
