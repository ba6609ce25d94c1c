// Loaded with LD_PRELOAD: every write to a named FIFO starts late, as from a writer thread the
// scheduler of a busy machine runs late, so tests meet the orders of events such a machine
// brings. SV_LATE_FIFO_WRITE_MS sets the delay (default 300).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using WriteFunction = ssize_t (*)(int, const void *, size_t);

long DelayMilliseconds() {
    static const long delay = [] {
        const char *setting = std::getenv("SV_LATE_FIFO_WRITE_MS");
        return setting ? std::atol(setting) : 300L;
    }();
    return delay;
}

// A FIFO with a name: the pipes that carry a test's output to its runner are left alone.
bool IsNamedFifo(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode))
        return false;
    char link[64] = {}, target[16] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    return length > 0 && std::strncmp(target, "pipe:", 5) != 0;
}

} // namespace

/// write(2), late when `fd` is a named FIFO.
extern "C" ssize_t write(int fd, const void *data, size_t bytes) {
    static const auto next = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "write"));
    const int saved = errno;
    if (IsNamedFifo(fd)) {
        const long delay = DelayMilliseconds();
        timespec pause{delay / 1000, (delay % 1000) * 1000000};
        while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
        }
    }
    errno = saved;
    return next(fd, data, bytes);
}
