// The temporary files a whole-file save writes beside its target, and their clearing up.
#pragma once

#include <string>

namespace platform {

/// The folder part of `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string &path);

/// Creates a new, empty file beside `target` that nobody else opened, readable and writable by
/// the saver alone, under a short name (it fits any file system's name limit whatever the
/// target's) that tells which file and which process it belongs to. Its descriptor and name, or
/// -1 with errno set.
int CreateSaveTemporary(const std::string &target, std::string &name);

/// Removes the temporaries of earlier saves of `target` whose process has ended (a save that
/// was killed); those of running processes stay.
void RemoveStaleSaveTemporaries(const std::string &target);

} // namespace platform
