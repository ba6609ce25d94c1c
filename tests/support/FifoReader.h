#pragma once

// The reading end of a FIFO that a test holds, closed whatever way the test ends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The reading end of the FIFO at a path, opened without waiting for a writer. It is closed
/// when it goes, so a check that fails cannot leave a writer blocked on a full pipe (and
/// whatever that writer holds back) for the tests after it.
class FifoReader {
public:
    explicit FifoReader(const std::string &path);
    ~FifoReader();
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    /// The descriptor; -1 once closed or when the open failed.
    int Descriptor() const { return fd_; }
    /// What the pipe holds at most, in bytes; -1 when it cannot tell.
    int Capacity() const;
    /// Asks the pipe to hold `bytes` (the kernel rounds up to whole pages); false when refused.
    bool SetCapacity(int bytes);
    /// Appends what the pipe holds now to `into`; the bytes read.
    size_t ReadAvailable(std::vector<uint8_t> &into);
    /// Closes the reader: the writer's next write fails.
    void Close();

private:
    int fd_;
};
