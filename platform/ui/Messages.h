#pragma once

// Window messages: handles, message numbers, parameters and the message record.

#include <cstdint>
#include <functional>

namespace platform {

/// Window handle: names a message target; nullptr means none. Never dereferenced.
using HWND = struct HWND__ *;
/// Message number.
using UINT = std::uint32_t;
/// Unsigned pointer-sized message parameter, also a timer id.
using WPARAM = std::uintptr_t;
/// Signed pointer-sized message parameter.
using LPARAM = std::intptr_t;
/// A handler's answer to a sent message.
using LRESULT = std::intptr_t;
/// Timer id of a window timer.
using UINT_PTR = std::uintptr_t;

/// Timer message: WParam is the timer id.
constexpr UINT WM_TIMER = 0x0113;

/// One message as a handler receives it; the handler may set Result.
struct TMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

/// A message target's handler; it calls DefWindowProc for messages it does not handle.
using TWndMethod = std::function<void(TMessage &)>;

} // namespace platform
