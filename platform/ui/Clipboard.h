// The clipboard: text, formats registered by name, data in global blocks, and the class
// library's clipboard object. Text travels to other programs as the desktop's plain text; data
// of a registered format under a MIME type of its own.
#pragma once

#include "platform/rtl/GlobalMemory.h"
#include "platform/rtl/Persistent.h"
#include "platform/ui/Messages.h"

#include <string>

namespace platform {

/// The text format: UTF-16 ending in a zero.
constexpr UINT CF_UNICODETEXT = 13;

/// The clipboard format of a name (ASCII case-insensitive): the same number for the same name,
/// from 0xC000 up; 0 for an empty name or when the numbers are used up.
UINT RegisterClipboardFormatW(const char16_t *name);

/// Opens the clipboard for this program; false when it is open already. Main thread only.
bool OpenClipboard(HWND owner);
/// Closes the clipboard; false when it is not open.
bool CloseClipboard();
/// Empties the clipboard and makes this program its owner; the clipboard must be open.
bool EmptyClipboard();
/// Puts a global block on the open clipboard in CF_UNICODETEXT or a registered format, beside the
/// other formats set since EmptyClipboard. The clipboard takes the block over (it stays valid until
/// the clipboard changes). Returns the block, or nullptr for a closed clipboard, a format not
/// registered or a handle that is not a live block (which then stays the caller's).
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
/// The data of CF_UNICODETEXT or a registered format as a global block of exactly its size, owned
/// by the clipboard (valid until the clipboard changes or the format is asked again; never freed by
/// the caller). nullptr when the clipboard is closed or holds no non-empty data of the format.
HGLOBAL GetClipboardData(UINT format);
/// Whether the clipboard holds data of CF_UNICODETEXT or a registered format.
bool IsClipboardFormatAvailable(UINT format);

/// The class library's clipboard object: opens and closes the clipboard around each call.
class TClipboard : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    /// Opens the clipboard (nested opens count); raises Exception "Cannot open clipboard".
    void Open();
    /// Closes the clipboard after the last matching Open.
    void Close();
    /// Empties the clipboard.
    void Clear();
    /// Whether the clipboard holds data of the format.
    bool HasFormat(UINT format) const;
    /// Puts a global block on the clipboard in the format, replacing what the clipboard held
    /// (formats set within one Open stay together); the clipboard takes the block over.
    /// Raises Exception when the clipboard refuses it.
    void SetAsHandle(UINT format, HGLOBAL data);
    /// The clipboard's block of the format (never to be freed), or nullptr.
    HGLOBAL GetAsHandle(UINT format);
    /// The clipboard's text (UTF-8); empty when it holds none.
    std::string AsText();
    /// Puts text (UTF-8) on the clipboard in place of what it held.
    void SetAsText(const std::string &text);

private:
    int FOpenRefCount = 0;
    bool FEmptied = false;
};

/// The program's clipboard object.
TClipboard *Clipboard();

} // namespace platform
