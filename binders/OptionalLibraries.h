#pragma once

// The optional signal-processing libraries: loading them by their file names, looking up their
// exports, releasing them at shutdown.

#include "platform/dll/Library.h"

/// Handles of the optional libraries; null while a library is not loaded.
extern platform::HMODULE IppiModule;
extern platform::HMODULE IppccModule;
extern platform::HMODULE IppsModule;
extern platform::HMODULE IppCoreModule;

/// The signal library's export of the name, or null.
platform::FARPROC GetIppsProcAddress(const wchar_t *name);
/// The image library's export of the name, else the colour-conversion library's, or null.
platform::FARPROC GetIppiProcAddress(const wchar_t *name);
/// The core library's export of the name, or null.
platform::FARPROC GetIppCoreProcAddress(const wchar_t *name);

/// Loads "ippi-5.1.dll", then "ippcc-5.1.dll"; a missing library leaves its handle null.
void LoadIppiLibraries();
/// Loads "ipps-5.1.dll", then "ippcore-5.1.dll", then binds ippGetCpuType.
void LoadIppsLibraries();
/// Releases the core, then the signal library.
void FreeIppsLibraries();
/// Releases the colour-conversion, then the image library.
void FreeIppiLibraries();
