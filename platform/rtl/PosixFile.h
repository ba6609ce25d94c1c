// Opening and writing files through POSIX, shared by the file stream, untyped files, whole-file
// saves and WAV capture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace platform {

/// Opens a file with open(2) flags (close-on-exec added) and, for a file it creates, `mode`
/// before the umask; -1 with errno set on failure, EISDIR for a directory, which can be opened
/// but not read as a file.
int OpenFileDescriptor(const std::string &fileName, int flags, mode_t mode = 0666);

/// Writes all of `bytes` at `offset`, or at the file position when `offset` is negative; 0, or
/// the errno of the failure. A pipe whose reader has gone fails with EPIPE, and a write past the
/// file size limit with EFBIG, instead of ending the process with SIGPIPE or SIGXFSZ.
int WriteAllBytes(int fd, const void *data, size_t bytes, int64_t offset = -1);

/// The mode a file created now with 0666 gets: 0666 less the process's umask, read without
/// changing it (another thread may be creating a file); 0600 when it cannot be read.
mode_t NewFileMode();

} // namespace platform
