// Writing a file's new content into the file itself, with its old content kept until the new
// one is safe.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Makes `bytes` the content of the existing regular file `target` without replacing the file,
/// so its links, owner, group, mode and extended attributes stay; 0, or the errno of the
/// failure. Before the first new byte goes over it, the old content is copied beside the file
/// (owner-only, flushed), so a save killed at any moment leaves it on the disk; only where the
/// folder takes no new name from the saver is it held in memory, and lost with the process.
/// The copy is put back when the write fails and removed once the new content is flushed. A
/// file the saver may write but not read is refused with EACCES: nothing could be put back.
int WriteInPlace(const std::string &target, std::string_view bytes);

} // namespace platform
