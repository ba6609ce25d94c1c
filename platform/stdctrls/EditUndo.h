// The single-line edit's one level of undo.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The edit's last change, kept so that Undo takes it back. Undoing keeps the opposite change,
/// so a second Undo redoes. Keystrokes that continue each other make one change.
class TEditUndo {
public:
    /// A range of the text, in UTF-16 units.
    struct TRange {
        int32_t Start = 0;
        int32_t Length = 0;
    };

    /// Notes that `removed` at `start` was replaced by `inserted`. A keystroke (`typing`) joins
    /// the keystrokes before it when it goes on where they stopped: a character after them,
    /// Backspace before them, Delete at their place.
    void Record(int32_t start, const std::u16string &removed, const std::u16string &inserted,
                bool typing);
    /// Whether there is a change to take back.
    bool CanUndo() const { return FValid; }
    /// Forgets the change.
    void Clear() { *this = TEditUndo(); }
    /// Takes the change back in `text` and keeps its opposite; answers the range put back.
    TRange Undo(std::u16string &text);

private:
    bool FValid = false;
    bool FTyping = false;
    int32_t FStart = 0;
    int32_t FInserted = 0; // the length of what the change put at FStart
    std::u16string FRemoved;
};

} // namespace platform
