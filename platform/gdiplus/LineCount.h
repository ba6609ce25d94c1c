#pragma once
// Counting the lines of long wrapped paragraphs without shaping them: what centred and
// far-aligned text needs of the lines that cannot show. Internal.

#include <QFontMetricsF>
#include <QStringView>
#include <unordered_map>
#include <vector>

namespace platform::gdiplus {

/// Breaks paragraphs of one font into lines by the sum of their characters' advances (kerning
/// and joining left out), each character measured once.
class LineCounter {
public:
    explicit LineCounter(const QFontMetricsF &metrics);

    /// Where the lines of `paragraph` start when broken at its break opportunities into lines
    /// of at most `room` pixels; a word wider than the room is cut anywhere. Trailing spaces
    /// count only when `measureTrailing`. Empty text has one line, starting at 0.
    std::vector<qsizetype> Starts(QStringView paragraph, double room, bool measureTrailing);

private:
    /// The advance of the character (or surrogate pair) at `at`, and its length in `units`.
    double Advance(QStringView text, qsizetype at, qsizetype &units);

    const QFontMetricsF &FMetrics;
    std::vector<float> FBasic;
    std::unordered_map<char32_t, double> FOther;
};

} // namespace platform::gdiplus
