// The tool tip window: its class name, styles, messages and tool record.
#pragma once

#include "platform/gdi/Rect.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModuleHandle.h"

#include <cstdint>

namespace platform {

/// The class name of tool tip windows (compared ignoring case).
constexpr const char16_t *TOOLTIPS_CLASSW = u"tooltips_class32";

/// Tool tip styles.
constexpr uint32_t TTS_ALWAYSTIP = 0x01;
/// '&' in the text is shown as it is instead of marking a mnemonic.
constexpr uint32_t TTS_NOPREFIX = 0x02;

/// Tool flags: uId is the tool's window.
constexpr UINT TTF_IDISHWND = 0x0001;
/// Tool flags: the tip watches the tool's mouse input.
constexpr UINT TTF_SUBCLASS = 0x0010;

/// Hides the tip.
constexpr UINT TTM_POP = 0x041C;
/// Shows the tip at the mouse position.
constexpr UINT TTM_POPUP = 0x0422;
/// Adds the tool of the record in LParam; answers 1, or 0 for a bad record.
constexpr UINT TTM_ADDTOOLW = 0x0432;
/// Sets the text of the tool of the record in LParam.
constexpr UINT TTM_UPDATETIPTEXTW = 0x0439;

/// A tool: an area of a window with the tip's text for it.
struct TOOLINFOW {
    UINT cbSize = sizeof(TOOLINFOW);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    TRect rect;
    HINSTANCE hinst = nullptr;
    char16_t *lpszText = nullptr;
    LPARAM lParam = 0;
    void *lpReserved = nullptr;
};

/// The size the forms' platform gives the record; taken as this record in cbSize.
constexpr UINT TTTOOLINFOW_ORIGINAL_SIZE = 48;

} // namespace platform
