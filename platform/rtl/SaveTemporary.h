// The temporary files a whole-file save writes beside its target, and their clearing up.
#pragma once

#include <string>

namespace platform {

/// The folder part of `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string &path);

/// Creates a new, empty file beside `target` that nobody else opened, readable and writable by
/// the saver alone, under a short name (it fits any file system's name limit whatever the
/// target's) that tells which file it belongs to. The descriptor holds a lock on the file that
/// marks it as a live save's until it is closed. Its descriptor and name, or -1 with errno set.
int CreateSaveTemporary(const std::string &target, std::string &name);

/// Removes the temporaries of earlier saves of `target` that no live save holds (those of a
/// save that was killed): only names this file's saves make; a temporary held stays, whatever
/// process, namespace or machine holds it.
void RemoveStaleSaveTemporaries(const std::string &target);

/// Flushes the folder of `target`, so a name made in it survives a power cut. A folder the file
/// system will not flush (some refuse) is left as it is.
void FlushFolder(const std::string &target);

} // namespace platform
