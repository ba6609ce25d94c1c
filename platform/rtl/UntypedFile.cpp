#include "platform/rtl/UntypedFile.h"

#include "platform/rtl/PosixFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The platform's I/O error numbers for the system's reasons.
int IoErrorCode(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return 2;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return 5;
    default:
        return 101;
    }
}

[[noreturn]] void Fail(const std::string &fileName, int code, const std::string &reason) {
    throw EInOutError("I/O error " + std::to_string(code) + " on \"" + fileName + "\": " + reason,
                      code);
}

} // namespace

TUntypedFile::~TUntypedFile() {
    Close();
}

void TUntypedFile::Open(int flags, int recordSize) {
    Close();
    if (recordSize < 1)
        Fail(fileName_, 101, "invalid record size");
    recordSize_ = recordSize;
    fd_ = OpenFileDescriptor(fileName_, flags);
    if (fd_ < 0)
        Fail(fileName_, IoErrorCode(errno), std::strerror(errno));
}

void TUntypedFile::Reset(int recordSize) {
    static const int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
    Open(kAccess[std::min<int>(FileMode.load() & 3, 2)], recordSize);
}

void TUntypedFile::Rewrite(int recordSize) {
    Open(O_RDWR | O_CREAT | O_TRUNC, recordSize);
}

int TUntypedFile::Descriptor() const {
    if (fd_ < 0)
        Fail(fileName_, 103, "file not open");
    return fd_;
}

int64_t TUntypedFile::ByteCount(int64_t records) const {
    if (records < 0 || records > INT32_MAX / recordSize_)
        Fail(fileName_, 100, "invalid record count");
    return records * recordSize_;
}

int64_t TUntypedFile::BlockRead(void *buffer, int64_t count) {
    const int fd = Descriptor();
    const int64_t wanted = ByteCount(count);
    int64_t done = 0;
    while (done < wanted) {
        const ssize_t n = ::read(fd, static_cast<uint8_t *>(buffer) + done, size_t(wanted - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(fileName_, 100, std::strerror(errno));
        if (n == 0)
            break;
        done += n;
    }
    return done / recordSize_;
}

void TUntypedFile::BlockReadAll(void *buffer, int64_t count) {
    if (BlockRead(buffer, count) != count)
        Fail(fileName_, 100, "read past the end of the file");
}

void TUntypedFile::BlockWrite(const void *buffer, int64_t count) {
    const int fd = Descriptor();
    const int64_t wanted = ByteCount(count);
    for (int64_t done = 0; done < wanted;) {
        const ssize_t n =
            ::write(fd, static_cast<const uint8_t *>(buffer) + done, size_t(wanted - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail(fileName_, n < 0 ? IoErrorCode(errno) : 101,
                 n < 0 ? std::strerror(errno) : "disk full");
        done += n;
    }
}

void TUntypedFile::Seek(int64_t record) {
    if (record < 0 || ::lseek(Descriptor(), off_t(record * recordSize_), SEEK_SET) < 0)
        Fail(fileName_, 131, "seek outside the file");
}

int64_t TUntypedFile::FileSize() const {
    struct stat info {};
    if (::fstat(Descriptor(), &info) != 0)
        Fail(fileName_, 100, std::strerror(errno));
    return int64_t(info.st_size) / recordSize_;
}

bool TUntypedFile::Eof() const {
    const off_t position = ::lseek(Descriptor(), 0, SEEK_CUR);
    struct stat info {};
    return ::fstat(fd_, &info) != 0 || position >= info.st_size;
}

void TUntypedFile::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace platform
