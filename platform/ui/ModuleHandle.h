// The program's module handle, as window creation and the shell calls take it.
#pragma once

#include <cstdint>

namespace platform {

/// A module handle; for the shell calls also the result code.
using HINSTANCE = struct HINSTANCE__ *;
/// A menu handle, or a child window's identifier.
using HMENU = struct HMENU__ *;

/// The program's own module.
inline const HINSTANCE HInstance = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x400000));

} // namespace platform
