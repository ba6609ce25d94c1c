// The single-line edit control.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/stdctrls/EditLayout.h"
#include "platform/stdctrls/EditUndo.h"
#include "platform/stdctrls/TextWords.h"
#include "platform/ui/PopupMenu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

/// How an edit's bevel is drawn around it.
PLATFORM_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat)
/// The case an edit turns its text into.
PLATFORM_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

/// Asks whether the edit can take back its last change (1) or not (0).
constexpr UINT EM_CANUNDO = 0x00C6;
/// Takes back the edit's last change; answers 1 when there was one to take back.
constexpr UINT EM_UNDO = 0x00C7;
/// Answers the selection: its start in the low word and its end in the high word (-1 when either
/// passes 65535), and in the 32-bit values WParam and LParam point to when they are not null.
constexpr UINT EM_GETSEL = 0x00B0;
/// Selects from WParam to LParam (the caret's end), both read as 32-bit values; 0 to -1 selects
/// all, a start of -1 none.
constexpr UINT EM_SETSEL = 0x00B1;
/// Puts the null-terminated UTF-16 text LParam points to in place of the selection, in CharCase
/// and cut to the text limit; WParam 0 forgets the last change after it.
constexpr UINT EM_REPLACESEL = 0x00C2;
/// Sets the most UTF-16 units the user may bring in to WParam (a 32-bit value); 0 for no limit.
constexpr UINT EM_LIMITTEXT = 0x00C5;
/// The same as EM_LIMITTEXT.
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
/// Makes the edit read-only (WParam not 0) or not; answers 1.
constexpr UINT EM_SETREADONLY = 0x00CF;
/// Answers the text limit: kEditNoTextLimit when there is none.
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
/// The text limit EM_GETLIMITTEXT answers for an edit without one.
constexpr LRESULT kEditNoTextLimit = 0x7FFFFFFE;
/// Copies the text to the UTF-16 buffer LParam points to, of WParam units: as much as fits before
/// the terminating 0; answers the units copied.
constexpr UINT WM_GETTEXT = 0x000D;
/// Answers the length of the text in UTF-16 units.
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
/// Forgets the edit's last change.
constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
/// Moves the selection to the clipboard.
constexpr UINT WM_CUT = 0x0300;
/// Copies the selection to the clipboard.
constexpr UINT WM_COPY = 0x0301;
/// Replaces the selection with the clipboard's text.
constexpr UINT WM_PASTE = 0x0302;
/// Deletes the selection.
constexpr UINT WM_CLEAR = 0x0303;
/// Takes back the last change, as EM_UNDO.
constexpr UINT WM_UNDO = 0x0304;

/// The time the caret shows, then hides, in ms: half the desktop's cursor flash time; 0 when the
/// caret does not blink.
UINT GetCaretBlinkTime();

/// A single line of text the user types in: caret, selection by keys and mouse, the clipboard,
/// one level of undo, a context menu, scrolling to keep the caret in view. Keys: Backspace,
/// Delete, Home, End and the arrows (with Shift to select); Ctrl+A selects all; Ctrl+C and
/// Ctrl+Insert copy; Ctrl+X and Shift+Delete cut; Ctrl+V and Shift+Insert paste; Ctrl+Z undoes.
/// OnKeyPress sees each typed character (Ctrl+V as 22, ...) first and may change or swallow it
/// (Key 0). Takes the focus when clicked.
class TEdit : public TCustomControl {
    PLATFORM_CLASS(TCustomControl)

    explicit TEdit(TComponent *owner);

    /// The id of the window timer that blinks the caret.
    static constexpr UINT_PTR kCaretBlinkTimer = 1;
    /// The id of the window timer that scrolls while a drag is held past the text's edge.
    static constexpr UINT_PTR kDragScrollTimer = 2;
    /// How often a drag held past the edge scrolls, in ms.
    static constexpr UINT kDragScrollInterval = 50;

    /// The text (UTF-8).
    std::string Text() const;
    /// Replaces the text (in CharCase); the caret goes to the start, with nothing selected, the
    /// last change is forgotten and Modified cleared; a change sends CM_TEXTCHANGED and raises
    /// OnChange. MaxLength does not limit it.
    void SetText(const std::string &value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TBevelKind BevelKind() const { return FBevelKind; }
    void SetBevelKind(TBevelKind value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t value);
    /// Whether the user may only read, select and copy the text.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    /// The most UTF-16 units the user may bring in by typing or pasting; 0 for no limit.
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t value);
    /// The case of the text; setting it turns the text into it.
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    /// Shown for each character in place of the text, which then cannot be copied; 0 for none.
    char16_t PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char16_t value);
    /// Whether entering by the keyboard selects the whole text (a click does not).
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    /// Whether the selection hides while the edit does not have the focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    /// Whether the user changed the text since it was last set.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    /// The start of the selection, in UTF-16 units; setting it puts the caret there, with nothing
    /// selected.
    int32_t SelStart() const { return FCaret < FAnchor ? FCaret : FAnchor; }
    void SetSelStart(int32_t value);
    /// The length of the selection in UTF-16 units; setting it selects from SelStart.
    int32_t SelLength() const { return FCaret < FAnchor ? FAnchor - FCaret : FCaret - FAnchor; }
    void SetSelLength(int32_t value);
    /// The selected text (UTF-8); setting it replaces the selection (EM_REPLACESEL).
    std::string SelText() const;
    void SetSelText(const std::string &value);
    /// The caret position in UTF-16 units.
    int32_t CaretPos() const { return FCaret; }
    /// UTF-16 units of text measured so far, to show what a click or a paint costs.
    uint64_t MeasuredUnits() const { return FLayout.MeasuredUnits(); }
    /// Selects the whole text (EM_SETSEL).
    void SelectAll();
    /// Empties the text.
    void Clear() { SetText(""); }
    /// Copies the selection to the clipboard (WM_COPY); not with a PasswordChar.
    void CopyToClipboard();
    /// Moves the selection to the clipboard (WM_CUT); not when read-only or with a PasswordChar.
    void CutToClipboard();
    /// Replaces the selection with the clipboard's text up to its first line break, cut to
    /// MaxLength (WM_PASTE); not when read-only.
    void PasteFromClipboard();
    /// Deletes the selection (WM_CLEAR); not when read-only.
    void ClearSelection();
    /// Takes back the last change, or the undo before it (WM_UNDO); not when read-only.
    void Undo();
    /// Whether there is a change to take back (EM_CANUNDO).
    bool CanUndo();
    /// Forgets the last change (EM_EMPTYUNDOBUFFER).
    void ClearUndo();

    /// Raised after the text changed.
    TNotifyEvent OnChange;

    void WndProc(TMessage &message) override;

protected:
    void Paint() override;
    void KeyDown(uint16_t &key, TShiftState shift) override;
    void KeyPress(char16_t &key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoEnter() override;

private:
    /// Handles the edit's own messages; false for the others.
    bool EditCommand(TMessage &message);
    /// Handles the messages that read and set the edit's text, selection and limits; false for
    /// the others.
    bool StateMessage(TMessage &message);
    /// Selects from `anchor` to `caret` as EM_SETSEL does.
    void SetSelection(int32_t anchor, int32_t caret);
    /// The selected part of the text.
    std::u16string Selected() const;
    void MoveCaret(int32_t position, bool extend);
    void SelectWordAt(int32_t position);
    /// The text moves by words go by: a hidden text is one word, so that its words do not show.
    std::u16string WordText() const;
    /// Selects from the press to x: by characters, or by words after a double click.
    void DragTo(int x);
    /// Starts the drag scroll while x is past the text's edge, stops it otherwise.
    void FollowDragPastEdge(int x);
    /// One step of the drag scroll: the text moves under the held pointer and the selection
    /// follows.
    void DragScrollStep();
    void StopDragScroll();
    /// Puts the user's `text` in place of the selection; refused when read-only. A keystroke
    /// (`typing`) joins the undo of the ones before it.
    void ReplaceSelection(const std::u16string &text, bool typing);
    /// Puts `text` in place of the selection, read-only or not.
    void PutInSelection(const std::u16string &text, bool typing);
    /// `text` in CharCase, cut to the room MaxLength leaves in place of the selection.
    std::u16string Fitted(std::u16string text) const;
    void Changed();
    void ShowContextMenu(LPARAM where);
    std::vector<TPopupMenuItem> ContextMenuItems() const;
    /// Shows the caret and restarts its blink.
    void RestartCaretBlink();
    bool CanCopy() const { return SelLength() > 0 && FPasswordChar == 0; }
    bool CanCut() const { return CanCopy() && !FReadOnly; }
    bool CanClear() const { return SelLength() > 0 && !FReadOnly; }
    bool CanPaste() const;
    bool CanUndoNow() const { return FUndo.CanUndo() && !FReadOnly; }
    bool CanSelectAll() const { return SelLength() < int32_t(FText.size()); }
    /// The area the text is laid out in, inside the bevel.
    TRect TextRect() const;
    /// Scrolls as little as keeps the caret in the text area, and no further than the text's
    /// end needs; a text that fits does not scroll.
    void ScrollToCaret(TCanvas &canvas);
    /// The x of the text's start: by the alignment when it fits, else scrolled.
    int32_t TextLeft(TCanvas &canvas) const;
    /// The caret position nearest to x.
    int32_t CaretAt(int x);
    /// Where the caret is drawn.
    TRect CaretRect(TCanvas &canvas) const;
    /// Repaints the caret alone, as its blink does.
    void InvalidateCaret();
    /// The width of the shown text's first `units` UTF-16 units.
    int32_t WidthOf(TCanvas &canvas, int32_t units) const;

    std::u16string FText;
    int32_t FCaret = 0;
    int32_t FAnchor = 0;
    int32_t FScroll = 0;         // pixels of the text scrolled out at the left
    mutable TEditLayout FLayout; // measures kept between paints
    TEditUndo FUndo;
    TAlignment FAlignment = taLeftJustify;
    TBevelKind FBevelKind = bkNone;
    int32_t FBevelWidth = 1;
    bool FReadOnly = false;
    int32_t FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
    char16_t FPasswordChar = 0;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    bool FModified = false;
    char16_t FHighHalf = 0; // the first half of a typed character, waiting for its second
    bool FCaretOn = false;
    bool FSelectingWord = false;  // the press was a double click: a drag extends by words
    TTextSpan FPressedWord{0, 0}; // the word the double click selected
    int FDragX = 0;               // where the held pointer last was
    bool FDragScrolling = false;  // the drag scroll's timer runs
};

} // namespace platform
