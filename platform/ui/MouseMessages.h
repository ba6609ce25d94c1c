#pragma once
// Mouse messages: LParam packs the client position (x low, y high, signed 16-bit each), WParam
// the MK_ state of buttons and keys; the wheel's WParam high word is the signed distance.

#include "platform/ui/Messages.h"

namespace platform {

constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
/// Asks which part of the window a screen point (LParam) hits; HTCLIENT by default.
constexpr UINT WM_NCHITTEST = 0x0084;
/// Asks for a context menu at a screen point (LParam), or -1 from the keyboard.
constexpr UINT WM_CONTEXTMENU = 0x007B;
/// Cancels a mode such as a held button when another window takes over.
constexpr UINT WM_CANCELMODE = 0x001F;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;

/// The wheel distance of one notch.
constexpr int WHEEL_DELTA = 120;

/// Packs two signed 16-bit values as a message parameter.
constexpr LPARAM MAKELPARAM(int low, int high) {
    return LPARAM(uint32_t(uint16_t(low)) | uint32_t(uint16_t(high)) << 16);
}
/// The signed low half of a packed position.
constexpr int GET_X_LPARAM(LPARAM value) {
    return int16_t(uint16_t(value));
}
/// The signed high half of a packed position.
constexpr int GET_Y_LPARAM(LPARAM value) {
    return int16_t(uint16_t(uint32_t(value) >> 16));
}
/// The signed wheel distance of a WM_MOUSEWHEEL WParam.
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM value) {
    return int16_t(uint16_t(value >> 16));
}

} // namespace platform
