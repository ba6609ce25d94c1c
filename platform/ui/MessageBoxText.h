#pragma once
// A message box's text fitted to the lines the box can show, measuring no more than shows.

#include <QString>
#include <cstddef>
#include <string_view>

class QFont;

namespace platform {

/// What a message box shows of its text.
struct TFittedText {
    /// The whole text, or its first lines with an ellipsis where they were cut.
    QString shown;
    bool cut = false;
    /// The lines kept.
    int lines = 0;
    /// The characters measured to find the lines: the work done.
    size_t charactersMeasured = 0;
};

/// Wraps `text` at `width` pixels in `font` (at spaces, within a word too long for a line) and
/// keeps at most `maxLines` lines (one at least); the last line kept ends in an ellipsis when
/// text follows. Measures the lines kept and little more, however long the text.
TFittedText FitMessageText(std::u16string_view text, const QFont &font, qreal width, int maxLines);

} // namespace platform
