#include "tests/support/FifoReader.h"

#include <fcntl.h>
#include <unistd.h>

FifoReader::FifoReader(const std::string &path)
    : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

FifoReader::~FifoReader() {
    Close();
}

int FifoReader::Capacity() const {
    return fd_ < 0 ? -1 : ::fcntl(fd_, F_GETPIPE_SZ);
}

bool FifoReader::SetCapacity(int bytes) {
    return fd_ >= 0 && ::fcntl(fd_, F_SETPIPE_SZ, bytes) >= 0;
}

size_t FifoReader::ReadAvailable(std::vector<uint8_t> &into) {
    size_t total = 0;
    uint8_t chunk[65536];
    ssize_t got = 0;
    while (fd_ >= 0 && (got = ::read(fd_, chunk, sizeof chunk)) > 0) {
        into.insert(into.end(), chunk, chunk + got);
        total += size_t(got);
    }
    return total;
}

void FifoReader::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}
