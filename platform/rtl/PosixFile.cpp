#include "platform/rtl/PosixFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The signals a failed write raises for the writing thread, whose default ends the process: a
// pipe whose reader left, a file grown past the size limit.
constexpr std::array kWriteSignals = {SIGPIPE, SIGXFSZ};

// Holds back the write signals for this thread while it writes, so the write fails with EPIPE
// or EFBIG instead, and takes back those a write raised; one already pending stays.
class WriteSignalsHeld {
public:
    WriteSignalsHeld() {
        sigemptyset(&held_);
        sigset_t pending;
        sigpending(&pending);
        for (const int signal : kWriteSignals)
            if (sigismember(&pending, signal) != 1)
                sigaddset(&held_, signal);
        sigset_t all;
        sigemptyset(&all);
        for (const int signal : kWriteSignals)
            sigaddset(&all, signal);
        pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~WriteSignalsHeld() {
        const int saved = errno;
        const timespec none{0, 0};
        while (sigtimedwait(&held_, nullptr, &none) > 0 || errno == EINTR) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        errno = saved;
    }
    WriteSignalsHeld(const WriteSignalsHeld &) = delete;
    WriteSignalsHeld &operator=(const WriteSignalsHeld &) = delete;

private:
    sigset_t held_;     // the write signals that were not pending before: those raised are taken
    sigset_t previous_; // the thread's mask before
};

} // namespace

int OpenFileDescriptor(const std::string &fileName, int flags, mode_t mode) {
    const int fd = ::open(fileName.c_str(), flags | O_CLOEXEC, mode);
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
    const WriteSignalsHeld held;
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

mode_t NewFileMode() {
    // The kernel shows the umask here since 4.7; asking umask(2) would set it for a moment.
    FILE *status = std::fopen("/proc/self/status", "re");
    unsigned umask = 077;
    if (status) {
        char line[128];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &umask) == 1)
                break;
        std::fclose(status);
    }
    return mode_t(0666 & ~umask);
}

} // namespace platform
