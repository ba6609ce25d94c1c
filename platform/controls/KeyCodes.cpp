#include "platform/controls/KeyCodes.h"

#include "platform/ui/KeyMessages.h"

#include <QKeyEvent>
#include <Qt>
#include <algorithm>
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

} // namespace

WPARAM VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return WPARAM(qtKey); // digits and letters share their codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + WPARAM(qtKey - Qt::Key_F1);
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [qtKey](const auto &entry) { return entry.first == qtKey; });
    return found == std::end(kKeys) ? 0 : found->second;
}

std::u16string TypedCharacters(const QKeyEvent &event) {
    const Qt::KeyboardModifiers chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return std::u16string(1, char16_t(event.key() - Qt::Key_A + 1));
    const QString text = event.text();
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()),
                          std::size_t(text.size()));
}

} // namespace platform
