// Where the words of a line of text start and end, for moves and selection by words.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// A part of a text, in UTF-16 units from Start up to Stop.
struct TTextSpan {
    int32_t Start;
    int32_t Stop;
};

/// The start of the first word or mark after `position`, or the text's end. Words start only at
/// the desktop's word boundaries, which never split a character or its combining marks.
int32_t NextWordStart(const std::u16string &text, int32_t position);

/// The start of the last word or mark before `position`, or 0.
int32_t PreviousWordStart(const std::u16string &text, int32_t position);

/// The word at `position` with the blanks after it, or, on blanks, the blanks.
TTextSpan WordSpanAt(const std::u16string &text, int32_t position);

} // namespace platform
