#include "platform/controls/KeyCodes.h"

#include "platform/ui/KeyMessages.h"

#include <QChar>
#include <QKeyEvent>
#include <Qt>
#include <algorithm>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<int, WPARAM> kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Cancel, VK_CANCEL},   {Qt::Key_Menu, VK_APPS},
};

// The Latin layout's digits and letters by their place on the keyboard: the desktop's scan code
// of a row's first key (the keyboard's own code plus 8) and the row's keys.
struct LatinRow {
    quint32 firstScanCode;
    const char *keys;
};
constexpr LatinRow kLatinRows[] = {
    {10, "1234567890"},
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
};

// The control characters Ctrl types with a key other than a letter's, by the key's character:
// the platform gives them for a few brackets (Ctrl+[ is Escape) and ^ and _ only.
constexpr std::pair<int, char16_t> kCtrlCharacters[] = {
    {Qt::Key_BracketLeft, u'\x1B'}, {Qt::Key_Backslash, u'\x1C'},  {Qt::Key_BracketRight, u'\x1D'},
    {Qt::Key_AsciiCircum, u'\x1E'}, {Qt::Key_Underscore, u'\x1F'},
};

// Whether a Qt key is a character's key (a letter, digit or mark): its code is the character.
bool IsCharacterKey(int qtKey) {
    return qtKey >= 0 && qtKey < Qt::Key_Escape;
}

// Whether a Qt key types a letter (of any script).
bool IsLetterKey(int qtKey) {
    return IsCharacterKey(qtKey) && QChar::isLetter(char32_t(qtKey));
}

WPARAM QtVirtualKey(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return WPARAM(qtKey); // digits and letters share their codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + WPARAM(qtKey - Qt::Key_F1);
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [qtKey](const auto &entry) { return entry.first == qtKey; });
    return found == std::end(kKeys) ? 0 : found->second;
}

// The Latin key at a scan code's place, or 0.
WPARAM LatinKeyAt(quint32 scanCode) {
    for (const LatinRow &row : kLatinRows)
        if (scanCode >= row.firstScanCode &&
            scanCode - row.firstScanCode < std::char_traits<char>::length(row.keys))
            return WPARAM(row.keys[scanCode - row.firstScanCode]);
    return 0;
}

} // namespace

WPARAM VirtualKeyOf(const QKeyEvent &event) {
    const WPARAM key = QtVirtualKey(event.key());
    // Only a letter of another script borrows its place's key; a mark keeps its own meaning.
    return key != 0 || !IsLetterKey(event.key()) ? key : LatinKeyAt(event.nativeScanCode());
}

std::u16string TypedCharacters(const QKeyEvent &event) {
    const QString text = event.text();
    std::u16string typed(reinterpret_cast<const char16_t *>(text.utf16()),
                         std::size_t(text.size()));
    const Qt::KeyboardModifiers chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord != Qt::ControlModifier)
        return typed;
    const WPARAM key = VirtualKeyOf(event);
    if (key >= 'A' && key <= 'Z')
        return std::u16string(1, char16_t(key - 'A' + 1));
    const auto found =
        std::find_if(std::begin(kCtrlCharacters), std::end(kCtrlCharacters),
                     [&event](const auto &entry) { return entry.first == event.key(); });
    if (found != std::end(kCtrlCharacters))
        return std::u16string(1, found->second);
    // Any other character's key types nothing, whatever control character the desktop made of
    // it (Ctrl+3 is Escape there); a key of its own (Return, Tab) keeps its control character.
    if (IsCharacterKey(event.key()))
        return {};
    std::erase_if(typed, [](char16_t ch) { return QChar(ch).category() != QChar::Other_Control; });
    return typed;
}

} // namespace platform
