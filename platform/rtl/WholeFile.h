// Writing a whole file so that a failure never leaves it cut short, and a save keeps what the
// user set up around the file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Makes `bytes` the whole content of the file at `path`; 0, or the errno of the failure.
/// Symbolic links are followed, one whose target does not exist yet too (the target is created,
/// the link stays). A regular file the saver may not write is refused (EACCES), left as it was.
/// A writable one is written beside itself under a short temporary name, flushed and checked,
/// given the old file's owner, group, mode and extended attributes, and only then renamed over
/// it (the folder flushed after), so a failure (a full disk, a file size limit) leaves the old
/// one untouched. Where a rename would change what the user set up (a folder the saver may not
/// write, a second hard link, an owner or group the saver cannot give back), the file is
/// written in place with its old content kept until the new one is safe and put back on
/// failure. A successful save removes the temporaries a killed save of the same file left.
/// A FIFO or a character device is written as such, never replaced; a FIFO that nobody reads
/// fails with ENXIO at once. Other kinds (directories, block devices, sockets) are refused.
int WriteWholeFile(const std::string &path, std::string_view bytes);

} // namespace platform
