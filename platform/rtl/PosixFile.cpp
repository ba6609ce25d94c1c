#include "platform/rtl/PosixFile.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A reader that left a pipe would end the process with SIGPIPE: the write fails with EPIPE
// instead, and the signal it raised for this thread is taken back.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~PipeSignalHeld() {
        if (!wasPending_) {
            const timespec none{0, 0};
            while (sigtimedwait(&pipe_, nullptr, &none) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
    bool wasPending_ = false;
};

} // namespace

int OpenFileDescriptor(const std::string &fileName, int flags) {
    const int fd = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

int WriteAllBytes(int fd, const void *data, size_t bytes, int64_t offset) {
    const int saved = errno;
    const PipeSignalHeld held;
    const auto *next = static_cast<const uint8_t *>(data);
    while (bytes > 0) {
        const ssize_t wrote =
            offset < 0 ? ::write(fd, next, bytes) : ::pwrite(fd, next, bytes, off_t(offset));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : EIO;
        next += wrote;
        bytes -= size_t(wrote);
        if (offset >= 0)
            offset += wrote;
    }
    errno = saved;
    return 0;
}

} // namespace platform
