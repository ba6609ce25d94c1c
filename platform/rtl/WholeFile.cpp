#include "platform/rtl/WholeFile.h"

#include "platform/rtl/PosixFile.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Names tried for the temporary file before giving up on finding a free one.
constexpr int kTemporaryNameTries = 100;

// Closes `fd`, keeping the first failure: `error`, or the close's own.
int CloseKeepingError(int fd, int error) {
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return error ? error : closed;
}

// A FIFO or a character device: opened without waiting for a reader, then written blocking,
// as a reader slow to empty the FIFO holds the writer back.
int WriteToNode(const std::string &path, std::string_view bytes) {
    const int fd = OpenFileDescriptor(path, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    int error = flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? errno : 0;
    if (!error)
        error = WriteAllBytes(fd, bytes.data(), bytes.size());
    return CloseKeepingError(fd, error);
}

// A new file beside `target` that nobody else opened: its descriptor and name, or -1 and errno.
int CreateBeside(const std::string &target, std::string &name) {
    static std::atomic<unsigned> counter{0};
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        name = target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // The mode asked for passes through the umask, as a file created in place would.
        const int fd = OpenFileDescriptor(name, O_WRONLY | O_CREAT | O_EXCL);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A regular file: written in full beside the target, flushed to the disk and checked, then
// renamed over it. A symbolic link stays and its target is replaced.
int ReplaceRegularFile(const std::string &path, const struct stat *old, std::string_view bytes) {
    std::string target = path;
    if (old) {
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                               &std::free);
        if (real)
            target = real.get();
    }
    std::string temporary;
    const int fd = CreateBeside(target, temporary);
    if (fd < 0)
        return errno;
    int error = old && ::fchmod(fd, old->st_mode & 07777) != 0 ? errno : 0;
    if (!error)
        error = WriteAllBytes(fd, bytes.data(), bytes.size());
    // Some file systems learn that the disk is full only when the data reaches it.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    error = CloseKeepingError(fd, error);
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace

int WriteWholeFile(const std::string &path, std::string_view bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? ReplaceRegularFile(path, nullptr, bytes) : errno;
    switch (info.st_mode & S_IFMT) {
    case S_IFREG:
        return ReplaceRegularFile(path, &info, bytes);
    case S_IFIFO:
    case S_IFCHR:
        return WriteToNode(path, bytes);
    case S_IFDIR:
        return EISDIR;
    default: // a block device or a socket is no place for a file's bytes
        return EINVAL;
    }
}

} // namespace platform
