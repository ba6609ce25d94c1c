#pragma once

// Loading of optional libraries by file name and lookup of their routines.

namespace platform {

/// Handle of a loaded library; null when loading failed.
using HMODULE = void *;
/// An exported routine as the lookup returns it; cast to its real type before calling.
using FARPROC = void (*)();
/// The platform's truth value: nonzero for success.
using BOOL = int;

/// Loads a library by file name: a bare name is looked up in the program's own directory, then
/// in the absolute directories of the loader's search list and the system's library cache,
/// never in the current directory (not even through an empty or relative loader-path entry);
/// an absolute path is taken as it is. Returns null when the library cannot be loaded.
HMODULE LoadLibraryW(const wchar_t *fileName);

/// The routine the library exports under the name, or null (also for a null module).
FARPROC GetProcAddress(HMODULE module, const char *procName);

/// Releases a library handle; returns 0 for a null handle or a failed release.
BOOL FreeLibrary(HMODULE module);

} // namespace platform
