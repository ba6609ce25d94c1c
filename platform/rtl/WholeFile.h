// Writing a whole file so that a failure never leaves it cut short, and a save keeps what the
// user set up around the file.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Makes `bytes` the whole content of the file at `path`; 0, or the errno of the failure.
/// Symbolic links are followed, one whose target does not exist yet too (the target is created,
/// the link stays), except one another user planted in a sticky folder anyone may write that is
/// not the folder owner's: that is refused (EACCES) with nothing changed. A regular file the
/// saver may not write is refused (EACCES), left as it was. A writable one is written beside
/// itself under a short temporary name that only the saver may open, flushed and checked, given
/// the old file's owner, group, mode and extended attributes (a new file: 0666 less the umask),
/// and only then renamed over it (the folder flushed after), so a failure (a full disk, a file
/// size limit, whose signal never ends the save) leaves the old one untouched. Where a rename
/// would change what the user set up (a folder the saver may not write, a second hard link, an
/// owner or group the saver cannot give back), the file is written in place with its old
/// content kept until the new one is safe and put back on failure. A successful save removes
/// the temporaries that killed saves of the same file left and no live save holds. A FIFO or a
/// character device is written as such, never replaced; a FIFO that nobody reads fails with
/// ENXIO at once. Other kinds (directories, block devices, sockets) are refused.
int WriteWholeFile(const std::string &path, std::string_view bytes);

} // namespace platform
