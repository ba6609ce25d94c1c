#include "platform/stdctrls/Edit.h"

#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/stdctrls/GraphemeClusters.h"
#include "platform/stdctrls/MeasuringCanvas.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/WindowMessages.h"

#include <QChar>
#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <utility>

namespace platform {

PLATFORM_DESCRIBE(TEdit,
                  .Property("Alignment", &TEdit::Alignment, &TEdit::SetAlignment)
                      .Default(taLeftJustify)
                      .Property("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect)
                      .Default(true)
                      .Property("BevelKind", &TEdit::BevelKind, &TEdit::SetBevelKind)
                      .Default(bkNone)
                      .Property("BevelWidth", &TEdit::BevelWidth, &TEdit::SetBevelWidth)
                      .Default(int32_t(1))
                      .Property("CharCase", &TEdit::CharCase, &TEdit::SetCharCase)
                      .Default(ecNormal)
                      .Property("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection)
                      .Default(true)
                      .Property("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength)
                      .Default(int32_t(0))
                      .Property("OnChange", &TEdit::OnChange, &TEdit::OnChange)
                      .Property("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar)
                      .Default(char16_t(0))
                      .Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly)
                      .Default(false)
                      .Property("Text", &TEdit::Text, &TEdit::SetText)
                      .Redeclare("Cursor")
                      .Default(crIBeam)
                      .Redeclare("TabStop")
                      .Default(true))

namespace {

// A key with one modifier that runs an edit command.
struct EditKeyCommand {
    uint16_t key;
    TShiftStateItem modifier;
    UINT message;
};
constexpr EditKeyCommand kEditKeyCommands[] = {
    {uint16_t(VK_INSERT), ssCtrl, WM_COPY},
    {uint16_t(VK_INSERT), ssShift, WM_PASTE},
    {uint16_t(VK_DELETE), ssShift, WM_CUT},
};

// A control character (Ctrl with a letter) that runs an edit command.
struct EditCharCommand {
    char16_t key;
    UINT message;
    LPARAM lParam;
};
constexpr EditCharCommand kEditCharCommands[] = {
    {u'\x01', EM_SETSEL, -1}, // Ctrl+A
    {u'\x03', WM_COPY, 0},    // Ctrl+C
    {u'\x16', WM_PASTE, 0},   // Ctrl+V
    {u'\x18', WM_CUT, 0},     // Ctrl+X
    {u'\x1A', WM_UNDO, 0},    // Ctrl+Z
};

bool IsPrintable(char16_t key) {
    return key >= u' ' && key != u'\x7F'; // the desktop types Delete as 0x7F
}

// Each character in its case on its own, one to one as the platform maps case: "ß" stays "ß"
// in upper case rather than growing to "SS".
std::u16string InCase(const std::u16string &text, TEditCharCase charCase) {
    if (charCase == ecNormal)
        return text;
    std::u16string changed;
    changed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1])) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        ch = charCase == ecUpperCase ? QChar::toUpper(ch) : QChar::toLower(ch);
        if (QChar::requiresSurrogates(ch))
            changed += {QChar::highSurrogate(ch), QChar::lowSurrogate(ch)};
        else
            changed += char16_t(ch);
    }
    return changed;
}

// A single-line edit keeps a text up to its first line break.
std::u16string FirstLine(const std::u16string &text) {
    return text.substr(0, text.find_first_of(u"\r\n"));
}

} // namespace

UINT GetCaretBlinkTime() {
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    return flash > 0 ? UINT(flash / 2) : 0;
}

TEdit::TEdit(TComponent *owner) : TCustomControl(owner) {
    SetBounds(Left(), Top(), 121, 21);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    SetCursor(crIBeam);
}

std::string TEdit::Text() const {
    return FromUtf16(FText);
}

void TEdit::SetText(const std::string &value) {
    const std::u16string text = InCase(ToUtf16(value), FCharCase);
    FUndo.Clear();
    FModified = false;
    if (text == FText)
        return;
    FText = text;
    FCaret = FAnchor = 0; // as the window system's edits do on new text
    Perform(CM_TEXTCHANGED, 0, 0);
    Changed();
}

void TEdit::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TEdit::SetBevelKind(TBevelKind value) {
    FBevelKind = value;
    Invalidate();
}

void TEdit::SetBevelWidth(int32_t value) {
    FBevelWidth = std::max(value, int32_t(1));
    Invalidate();
}

void TEdit::SetCharCase(TEditCharCase value) {
    FCharCase = value;
    SetText(Text());
}

void TEdit::SetReadOnly(bool value) {
    Perform(EM_SETREADONLY, value, 0);
}

void TEdit::SetMaxLength(int32_t value) {
    Perform(EM_LIMITTEXT, WPARAM(std::max(value, int32_t(0))), 0);
}

void TEdit::SetSelStart(int32_t value) {
    Perform(EM_SETSEL, WPARAM(value), value);
}

void TEdit::SetSelLength(int32_t value) {
    const int32_t start = SelStart();
    Perform(EM_SETSEL, WPARAM(start), start + value);
}

std::string TEdit::SelText() const {
    return FromUtf16(Selected());
}

void TEdit::SetSelText(const std::string &value) {
    const std::u16string text = ToUtf16(value);
    Perform(EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

void TEdit::SetPasswordChar(char16_t value) {
    FPasswordChar = value;
    Invalidate();
}

void TEdit::SetHideSelection(bool value) {
    FHideSelection = value;
    Invalidate();
}

void TEdit::SelectAll() {
    Perform(EM_SETSEL, 0, -1);
}

void TEdit::CopyToClipboard() {
    Perform(WM_COPY, 0, 0);
}

void TEdit::CutToClipboard() {
    Perform(WM_CUT, 0, 0);
}

void TEdit::PasteFromClipboard() {
    Perform(WM_PASTE, 0, 0);
}

void TEdit::ClearSelection() {
    Perform(WM_CLEAR, 0, 0);
}

void TEdit::Undo() {
    Perform(WM_UNDO, 0, 0);
}

bool TEdit::CanUndo() {
    return Perform(EM_CANUNDO, 0, 0) != 0;
}

void TEdit::ClearUndo() {
    Perform(EM_EMPTYUNDOBUFFER, 0, 0);
}

void TEdit::WndProc(TMessage &message) {
    if (EditCommand(message) || StateMessage(message))
        return;
    switch (message.Msg) {
    case WM_GETDLGCODE:
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_SETFOCUS:
        RestartCaretBlink();
        Invalidate();
        break;
    case WM_KILLFOCUS:
        FCaretOn = false;
        if (HandleAllocated())
            KillTimer(Handle(), kCaretBlinkTimer);
        Invalidate(); // the caret and the selection follow the focus
        break;
    case WM_TIMER:
        if (message.WParam == kDragScrollTimer) {
            DragScrollStep();
            return;
        }
        if (message.WParam != kCaretBlinkTimer)
            break;
        FCaretOn = !FCaretOn;
        InvalidateCaret();
        return;
    case WM_CONTEXTMENU:
        inherited::WndProc(message); // OnContextPopup first
        if (message.Result == 0)
            ShowContextMenu(message.LParam);
        message.Result = 1;
        return;
    default:
        break;
    }
    inherited::WndProc(message);
}

bool TEdit::EditCommand(TMessage &message) {
    switch (message.Msg) {
    case WM_COPY:
        if (CanCopy())
            Clipboard()->SetAsText(SelText());
        return true;
    case WM_CUT:
        if (CanCut()) {
            Perform(WM_COPY, 0, 0);
            ReplaceSelection(u"", false);
        }
        return true;
    case WM_PASTE: {
        if (FReadOnly)
            return true;
        const std::u16string fitted = Fitted(FirstLine(ToUtf16(Clipboard()->AsText())));
        if (!fitted.empty()) // nothing to paste, or no room for it, keeps the selection
            ReplaceSelection(fitted, false);
        return true;
    }
    case WM_CLEAR:
        ReplaceSelection(u"", false);
        return true;
    case WM_UNDO:
    case EM_UNDO: {
        message.Result = CanUndoNow();
        if (!CanUndoNow())
            return true;
        const TEditUndo::TRange back = FUndo.Undo(FText);
        FAnchor = back.Start;
        FCaret = back.Start + back.Length;
        FModified = true;
        Changed();
        return true;
    }
    case EM_CANUNDO:
        message.Result = FUndo.CanUndo();
        return true;
    case EM_EMPTYUNDOBUFFER:
        FUndo.Clear();
        return true;
    default:
        return false;
    }
}

void TEdit::KeyDown(uint16_t &key, TShiftState shift) {
    inherited::KeyDown(key, shift);
    for (const EditKeyCommand &command : kEditKeyCommands)
        if (key == command.key && shift == TShiftState{command.modifier}) {
            Perform(command.message, 0, 0);
            key = 0;
            return;
        }
    const bool extend = shift.Contains(ssShift);
    const int32_t end = int32_t(FText.size());
    if ((key == VK_LEFT || key == VK_RIGHT) && shift.Contains(ssCtrl)) {
        const std::u16string words = WordText();
        MoveCaret(key == VK_LEFT ? PreviousWordStart(words, FCaret) : NextWordStart(words, FCaret),
                  extend);
        return;
    }
    switch (key) {
    case VK_LEFT:
        MoveCaret(!extend && SelLength() > 0 ? SelStart() : PreviousClusterBoundary(FText, FCaret),
                  extend);
        break;
    case VK_RIGHT:
        MoveCaret(!extend && SelLength() > 0 ? SelStart() + SelLength()
                                             : NextClusterBoundary(FText, FCaret),
                  extend);
        break;
    case VK_HOME:
        MoveCaret(0, extend);
        break;
    case VK_END:
        MoveCaret(end, extend);
        break;
    case VK_DELETE:
        if (FReadOnly)
            break;
        if (SelLength() == 0)
            FAnchor = NextClusterBoundary(FText, FCaret);
        ReplaceSelection(u"", true);
        break;
    default:
        break;
    }
}

void TEdit::KeyPress(char16_t &key) {
    inherited::KeyPress(key);
    // A character beyond 16 bits comes as its two halves: the first waits for the second, and
    // the two are fitted together or refused, never one alone.
    const char16_t waiting = std::exchange(FHighHalf, u'\0');
    if (QChar::isHighSurrogate(key)) {
        FHighHalf = key;
        return;
    }
    std::u16string character(1, key);
    if (QChar::isLowSurrogate(key)) {
        if (waiting == u'\0')
            return; // a second half alone
        character.insert(character.begin(), waiting);
    }
    const auto command = std::find_if(std::begin(kEditCharCommands), std::end(kEditCharCommands),
                                      [key](const EditCharCommand &c) { return c.key == key; });
    if (command != std::end(kEditCharCommands)) {
        Perform(command->message, 0, command->lParam);
    } else if (key == u'\b') {
        if (FReadOnly)
            return;
        if (SelLength() == 0)
            FAnchor = PreviousClusterBoundary(FText, FCaret);
        ReplaceSelection(u"", true);
    } else if (IsPrintable(key)) {
        const std::u16string typed = Fitted(character);
        if (!typed.empty()) // no room: the key is refused
            ReplaceSelection(typed, true);
    }
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (CanFocus() && !Focused())
        SetFocus();
    FSelectingWord = button == mbLeft && shift.Contains(ssDouble);
    if (FSelectingWord)
        SelectWordAt(CaretAt(x));
    else if (button == mbLeft)
        MoveCaret(CaretAt(x), shift.Contains(ssShift));
    inherited::MouseDown(button, shift, x, y);
}

void TEdit::MouseMove(TShiftState shift, int x, int y) {
    if (ControlState().Contains(csLButtonDown)) { // a drag from the press selects
        FDragX = x;
        DragTo(x);
        FollowDragPastEdge(x);
    }
    inherited::MouseMove(shift, x, y);
}

void TEdit::DoEnter() {
    // Entered by the keyboard; a click places the caret itself.
    if (FAutoSelect && !ControlState().Contains(csLButtonDown))
        SelectAll();
    inherited::DoEnter();
}

void TEdit::MoveCaret(int32_t position, bool extend) {
    FCaret = std::clamp(position, int32_t(0), int32_t(FText.size()));
    if (!extend)
        FAnchor = FCaret;
    RestartCaretBlink();
    Invalidate();
}

void TEdit::SelectWordAt(int32_t position) {
    FPressedWord = WordSpanAt(WordText(), position);
    FAnchor = FPressedWord.Start;
    MoveCaret(FPressedWord.Stop, true);
}

std::u16string TEdit::WordText() const {
    return FPasswordChar != 0 ? std::u16string(FText.size(), u'x') : FText;
}

void TEdit::ReplaceSelection(const std::u16string &text, bool typing) {
    if (!FReadOnly)
        PutInSelection(text, typing);
}

void TEdit::PutInSelection(const std::u16string &text, bool typing) {
    const int32_t start = SelStart();
    if (SelLength() == 0 && text.empty())
        return;
    const std::u16string removed = FText.substr(std::size_t(start), std::size_t(SelLength()));
    FUndo.Record(start, removed, text, typing);
    FText.replace(std::size_t(start), removed.size(), text);
    FCaret = FAnchor = start + int32_t(text.size());
    FModified = true;
    Changed();
}

std::u16string TEdit::Fitted(std::u16string text) const {
    text = InCase(text, FCharCase);
    if (FMaxLength > 0) {
        const int32_t room = std::max(FMaxLength - int32_t(FText.size()) + SelLength(), 0);
        text.resize(std::size_t(ClusterStart(text, std::min(int32_t(text.size()), room))));
    }
    return text;
}

void TEdit::Changed() {
    FLayout.TextChanged();
    RestartCaretBlink();
    Invalidate();
    if (OnChange)
        OnChange(this);
}

bool TEdit::CanPaste() const {
    return !FReadOnly && Clipboard()->HasFormat(CF_UNICODETEXT);
}

std::vector<TPopupMenuItem> TEdit::ContextMenuItems() const {
    // The command of each entry is the message it sends; 0 is a separator.
    struct Entry {
        UINT message;
        const char *caption;
        bool (TEdit::*allowed)() const;
    };
    static constexpr Entry kEntries[] = {
        {WM_UNDO, "&Undo", &TEdit::CanUndoNow},
        {0, "", nullptr},
        {WM_CUT, "Cu&t", &TEdit::CanCut},
        {WM_COPY, "&Copy", &TEdit::CanCopy},
        {WM_PASTE, "&Paste", &TEdit::CanPaste},
        {WM_CLEAR, "&Delete", &TEdit::CanClear},
        {0, "", nullptr},
        {EM_SETSEL, "Select &All", &TEdit::CanSelectAll},
    };
    std::vector<TPopupMenuItem> items;
    for (const Entry &entry : kEntries)
        items.push_back(
            {entry.message, entry.caption, entry.allowed == nullptr || (this->*entry.allowed)()});
    return items;
}

void TEdit::ShowContextMenu(LPARAM where) {
    if (CanFocus() && !Focused())
        SetFocus();
    TPoint at = Point(GET_X_LPARAM(where), GET_Y_LPARAM(where));
    if (where == -1) { // from the keyboard: at the caret
        TMeasuringCanvas canvas(Font());
        const TRect area = TextRect();
        at = ClientToScreen(
            Point(TextLeft(canvas) + WidthOf(canvas, FCaret), (area.Top + area.Bottom) / 2));
    }
    const UINT command = TrackPopupMenu(ContextMenuItems(), at);
    if (command != 0)
        Perform(command, 0, command == EM_SETSEL ? -1 : 0);
}

void TEdit::RestartCaretBlink() {
    FCaretOn = true;
    if (!HandleAllocated() || !ShowsFocus())
        return;
    if (const UINT blink = GetCaretBlinkTime(); blink > 0)
        SetTimer(Handle(), kCaretBlinkTimer, blink);
    else
        KillTimer(Handle(), kCaretBlinkTimer);
}

} // namespace platform
