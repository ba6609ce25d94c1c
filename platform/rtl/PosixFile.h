// Opening files through POSIX, shared by the file stream and untyped files.
#pragma once

#include <string>

namespace platform {

/// Opens a file with open(2) flags (close-on-exec added); -1 with errno set on failure, EISDIR
/// for a directory, which can be opened but not read as a file.
int OpenFileDescriptor(const std::string &fileName, int flags);

} // namespace platform
