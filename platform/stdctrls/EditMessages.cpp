// The edit's messages that read and set its text, selection and limits: the members SelStart,
// SelLength, SelText, MaxLength and ReadOnly go through them too.
#include "platform/stdctrls/Edit.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// A message parameter as the 32-bit value a caller passed: -1 may come as 0xFFFFFFFF.
int32_t Int32Of(std::uintptr_t parameter) {
    return int32_t(uint32_t(parameter));
}

} // namespace

bool TEdit::StateMessage(TMessage &message) {
    switch (message.Msg) {
    case EM_GETSEL: {
        const auto start = uint32_t(SelStart());
        const auto end = uint32_t(SelStart() + SelLength());
        if (message.WParam != 0)
            *reinterpret_cast<uint32_t *>(message.WParam) = start;
        if (message.LParam != 0)
            *reinterpret_cast<uint32_t *>(message.LParam) = end;
        message.Result = end > 0xFFFF ? -1 : LRESULT(start | end << 16);
        return true;
    }
    case EM_SETSEL:
        SetSelection(Int32Of(message.WParam), Int32Of(std::uintptr_t(message.LParam)));
        return true;
    case EM_REPLACESEL: {
        const auto *text = reinterpret_cast<const char16_t *>(message.LParam);
        const std::u16string given = text != nullptr ? std::u16string(text) : std::u16string();
        const std::u16string fitted = Fitted(given);
        if (given.empty() || !fitted.empty()) // no room for the text: nothing changes
            PutInSelection(fitted, false);
        if (message.WParam == 0)
            FUndo.Clear();
        return true;
    }
    case EM_LIMITTEXT: {
        const uint32_t limit = uint32_t(message.WParam);
        FMaxLength = limit >= uint32_t(kEditNoTextLimit) ? 0 : int32_t(limit);
        return true;
    }
    case EM_GETLIMITTEXT:
        message.Result = FMaxLength > 0 ? FMaxLength : kEditNoTextLimit;
        return true;
    case EM_SETREADONLY:
        FReadOnly = message.WParam != 0;
        message.Result = 1;
        return true;
    case WM_GETTEXTLENGTH:
        message.Result = LRESULT(FText.size());
        return true;
    case WM_GETTEXT: {
        auto *buffer = reinterpret_cast<char16_t *>(message.LParam);
        const std::size_t room = uint32_t(message.WParam);
        if (buffer == nullptr || room == 0) {
            message.Result = 0;
            return true;
        }
        const std::size_t copied = std::min(FText.size(), room - 1);
        std::memcpy(buffer, FText.data(), copied * sizeof(char16_t));
        buffer[copied] = u'\0';
        message.Result = LRESULT(copied);
        return true;
    }
    default:
        return false;
    }
}

void TEdit::SetSelection(int32_t anchor, int32_t caret) {
    const auto end = int32_t(FText.size());
    if (anchor < 0) { // no selection: the caret stays
        MoveCaret(FCaret, false);
        return;
    }
    FAnchor = std::min(anchor, end);
    MoveCaret(caret < 0 ? end : std::min(caret, end), true);
}

std::u16string TEdit::Selected() const {
    return FText.substr(std::size_t(SelStart()), std::size_t(SelLength()));
}

} // namespace platform
