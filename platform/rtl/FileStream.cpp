#include "platform/rtl/FileStream.h"

#include "platform/rtl/PosixFile.h"
#include "platform/rtl/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace platform {
namespace {

// Failures of a save that mean its bytes did not fit rather than that the file was refused.
constexpr int kWriteErrors[] = {EFBIG, ENOSPC, EDQUOT, EIO};

std::string Reason() {
    return std::strerror(errno);
}

// The file's full name as open errors show it: absolute, without "." and ".." steps.
std::string Expanded(const std::string &fileName) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    return error ? fileName : full.lexically_normal().string();
}

} // namespace

TFileStream::TFileStream(const std::string &fileName, uint16_t mode) : fileName_(fileName) {
    if ((mode & fmCreate) == fmCreate) {
        fd_ = OpenFileDescriptor(fileName, O_RDWR | O_CREAT | O_TRUNC);
        if (fd_ < 0)
            throw EFCreateError("Cannot create file \"" + Expanded(fileName) + "\". " + Reason());
        return;
    }
    static const int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
    const int access = mode & 3;
    if (access > 2)
        throw EFOpenError("Cannot open file \"" + Expanded(fileName) + "\". Invalid open mode");
    fd_ = OpenFileDescriptor(fileName, kAccess[access]);
    if (fd_ < 0)
        throw EFOpenError("Cannot open file \"" + Expanded(fileName) + "\". " + Reason());
}

TFileStream::~TFileStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

int64_t TFileStream::Read(void *buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, static_cast<uint8_t *>(buffer) + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Write(const void *buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::write(fd_, static_cast<const uint8_t *>(buffer) + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // A failed move (before the start) answers -1 and leaves the position, as the platform does.
    return ::lseek(fd_, off_t(offset), kWhence[origin]);
}

void TFileStream::SetSize(int64_t size) {
    Seek(size, soBeginning);
    if (::ftruncate(fd_, off_t(size)) != 0)
        throw EStreamError("Cannot set the size of file \"" + fileName_ + "\". " + Reason());
}

void SaveWholeFile(const std::string &fileName, const void *data, size_t size) {
    const int error =
        WriteWholeFile(fileName, std::string_view(static_cast<const char *>(data), size));
    if (error == 0)
        return;
    if (std::ranges::find(kWriteErrors, error) != std::end(kWriteErrors))
        throw EWriteError("Stream write error");
    throw EFCreateError("Cannot create file \"" + Expanded(fileName) + "\". " +
                        std::strerror(error));
}

} // namespace platform
