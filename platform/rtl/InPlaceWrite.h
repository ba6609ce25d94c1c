// Writing a file's new content into the file itself, with its old content kept until the new
// one is safe.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Makes `bytes` the content of the existing regular file `target` without replacing the file,
/// so its links, owner, group, mode and extended attributes stay; 0, or the errno of the
/// failure. The old content is kept (in memory when small, beside the file when large and the
/// folder allows) until the new content is written and flushed, and put back when that fails.
/// A file the saver may write but not read is refused with EACCES: nothing could be put back.
int WriteInPlace(const std::string &target, std::string_view bytes);

} // namespace platform
