// Opening and writing files through POSIX, shared by the file stream, untyped files, whole-file
// saves and WAV capture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

/// Opens a file with open(2) flags (close-on-exec added); -1 with errno set on failure, EISDIR
/// for a directory, which can be opened but not read as a file.
int OpenFileDescriptor(const std::string &fileName, int flags);

/// Writes all of `bytes` at `offset`, or at the file position when `offset` is negative; 0, or
/// the errno of the failure. A pipe whose reader has gone fails with EPIPE instead of ending the
/// process with SIGPIPE.
int WriteAllBytes(int fd, const void *data, size_t bytes, int64_t offset = -1);

} // namespace platform
