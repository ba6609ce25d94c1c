#include "platform/stdctrls/EditUndo.h"

#include <utility>

namespace platform {

void TEditUndo::Record(int32_t start, const std::u16string &removed, const std::u16string &inserted,
                       bool typing) {
    const auto removedLength = int32_t(removed.size());
    if (FValid && FTyping && typing) {
        const int32_t end = FStart + FInserted;
        if (removed.empty() && start == end) { // a character after the last
            FInserted += int32_t(inserted.size());
            return;
        }
        if (inserted.empty() && start + removedLength == end && removedLength <= FInserted) {
            FInserted -= removedLength; // Backspace over what was typed
            return;
        }
        if (inserted.empty() && FInserted == 0 && start + removedLength == FStart) {
            FStart = start; // Backspace before the last
            FRemoved.insert(0, removed);
            return;
        }
        if (inserted.empty() && FInserted == 0 && start == FStart) {
            FRemoved += removed; // Delete at the same place
            return;
        }
    }
    FValid = true;
    FTyping = typing;
    FStart = start;
    FInserted = int32_t(inserted.size());
    FRemoved = removed;
}

TEditUndo::TRange TEditUndo::Undo(std::u16string &text) {
    std::u16string back = text.substr(std::size_t(FStart), std::size_t(FInserted));
    text.replace(std::size_t(FStart), std::size_t(FInserted), FRemoved);
    FInserted = int32_t(FRemoved.size());
    FRemoved = std::move(back);
    FTyping = false;
    return {FStart, FInserted};
}

} // namespace platform
