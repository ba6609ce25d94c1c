#pragma once
// The modal message box: text, caption, buttons and icon by MB_ style, the pressed button back.

#include "platform/ui/Messages.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace platform {

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00; // the bits that name the default button

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Shows `text` under `caption` with the buttons and icon of `type`, modal to the whole
/// program and centred on the owner's window (on the screen without one), and returns the ID of the
/// button pressed (closing the box counts as Cancel, else No, else its first button). Return
/// presses the focused button, at first the MB_DEFBUTTONn one; Escape answers Cancel, or OK in a
/// box with only OK, and does nothing in a box with neither.
/// Application->Terminate closes it the same way; once terminated, no box shows. A held mouse
/// capture is cancelled first. Once closed, the window that was active gets the keyboard back,
/// with the focus on the widget that had it. Main thread only.
int MessageBoxW(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type);

/// Answers message boxes in place of the user: gets the text and caption (UTF-8) and the type,
/// returns the button's ID. Tests set it; nullptr brings the real box back. Returns the previous
/// hook.
using TMessageBoxHook =
    std::function<int(const std::string &text, const std::string &caption, UINT type)>;
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);

/// Finds the window of an owner handle (nullptr when it has none). The control framework sets
/// it. Returns the previous finder.
using TOwnerWindowFinder = std::function<QWidget *(HWND)>;
TOwnerWindowFinder SetOwnerWindowFinder(TOwnerWindowFinder finder);

/// Runs before any modal run (message box, modal form) starts; the control framework cancels
/// the mouse capture here. Returns the previous handler.
std::function<void()> SetModalStartHandler(std::function<void()> handler);
/// Runs the modal start handler.
void NotifyModalStart();

} // namespace platform
