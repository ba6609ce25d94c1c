#include "platform/audio/backends/LatchedEvent.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

LatchedEvent::LatchedEvent() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

LatchedEvent::~LatchedEvent() {
    if (fd_ >= 0)
        ::close(fd_);
}

void LatchedEvent::Set() {
    // Never read: the count stays above zero, so the descriptor stays readable.
    const uint64_t one = 1;
    if (fd_ >= 0)
        (void)!::write(fd_, &one, sizeof one);
}

} // namespace platform
