#include "tests/support/PipeStall.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

bool PipeWriterBlocked(int reader, std::uint64_t bytesWritten) {
    const int capacity = fcntl(reader, F_GETPIPE_SZ);
    int inPipe = 0;
    if (capacity < 0 || ioctl(reader, FIONREAD, &inPipe) < 0)
        return false;
    // A write larger than the room left waits for a whole page to be free.
    return capacity - inPipe < getpagesize() && bytesWritten > std::uint64_t(inPipe);
}
