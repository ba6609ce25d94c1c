#include "audio/buffers/GenericBuffer.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileStream.h"
#include "platform/rtl/Format.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace audio {

namespace {

/// An open file descriptor, closed on scope exit.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    ~FileHandle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void RaiseFileError(const char *what, const std::string &name) {
    throw platform::EStreamError(
        platform::Format("Cannot %s file \"%s\". %s", {what, name, std::strerror(errno)}));
}

/// Moves all `bytes` with read or write, retrying short transfers; False on an error or an
/// early end of file.
template <class Transfer> bool TransferAll(Transfer transfer, std::size_t bytes) {
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t n = transfer(done, bytes - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

void TSLGenericBuffer::SaveToFile(const std::string &AFileName) {
    platform::SaveWholeFile(AFileName, ByteRead(), GetByteSize());
}

void TSLGenericBuffer::LoadFromFile(const std::string &AFileName) {
    FileHandle file(::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        RaiseFileError("open", AFileName);
    // Read completely before touching the buffer, so a short file loses nothing.
    std::vector<std::uint8_t> scratch(GetByteSize());
    if (!TransferAll([&](std::size_t at,
                         std::size_t n) { return ::read(file.get(), scratch.data() + at, n); },
                     scratch.size()))
        throw platform::EReadError("Stream read error");
    if (!scratch.empty())
        std::memcpy(ByteWrite(), scratch.data(), scratch.size());
}

} // namespace audio
