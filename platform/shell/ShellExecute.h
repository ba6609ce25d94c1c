// Opening a document or a web address with the desktop's program for it.
#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/ModuleHandle.h"

#include <functional>
#include <string>

namespace platform {

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
/// The operation is not known for the file, or no program takes it.
constexpr int SE_ERR_NOASSOC = 31;

/// Opens `file` (a web address, or a local path) with the desktop's program for it. Only the
/// operation "open" (or none) is known; `parameters`, `directory` and `show` have no effect on
/// an address. Returns a value above 32 on success, SE_ERR_NOASSOC otherwise (as a handle).
HINSTANCE ShellExecuteW(HWND owner, const char16_t *operation, const char16_t *file,
                        const char16_t *parameters, const char16_t *directory, int show);

/// What opens an address instead of the desktop (tests record it); answers whether it opened.
using TShellOpenHook = std::function<bool(const std::string &address)>;

/// Replaces how addresses are opened; an empty hook restores the desktop. Returns the previous.
TShellOpenHook SetShellOpenHook(TShellOpenHook hook);

} // namespace platform
