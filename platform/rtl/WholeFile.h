// Writing a whole file so that a failure never leaves it cut short.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Makes `bytes` the whole content of the file at `path`; 0, or the errno of the failure.
/// A regular file (or a new one) is written beside itself, flushed and checked, and only then
/// renamed over the old one, which a failure (a full disk, a file size limit) leaves untouched.
/// A FIFO or a character device is written as such, never replaced; a FIFO that nobody reads
/// fails with ENXIO at once. Other kinds (directories, block devices, sockets) are refused.
int WriteWholeFile(const std::string &path, std::string_view bytes);

} // namespace platform
