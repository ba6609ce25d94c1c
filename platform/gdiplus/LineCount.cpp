// Summed advances cost a table look-up per character where shaping costs a microsecond or
// more; a text of millions of characters is counted in milliseconds.

#include "platform/gdiplus/LineCount.h"

#include "platform/gdiplus/TextLayout.h"

#include <QTextBoundaryFinder>

namespace platform::gdiplus {

// Every character of the basic plane has its slot, unmeasured (-1) until first met.
LineCounter::LineCounter(const QFontMetricsF &metrics) : FMetrics(metrics), FBasic(0x10000, -1) {}

double LineCounter::Advance(QStringView text, qsizetype at, qsizetype &units) {
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        units = 2;
        const char32_t code = QChar::surrogateToUcs4(c, text[at + 1]);
        auto found = FOther.find(code);
        if (found == FOther.end())
            found = FOther.emplace(code, FMetrics.horizontalAdvance(text.sliced(at, 2).toString()))
                        .first;
        return found->second;
    }
    units = 1;
    float &advance = FBasic[c.unicode()];
    if (advance < 0)
        advance = float(FMetrics.horizontalAdvance(c));
    return advance;
}

std::vector<qsizetype> LineCounter::Starts(QStringView paragraph, double room,
                                           bool measureTrailing) {
    std::vector<qsizetype> starts{0};
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph.data(), paragraph.size());
    // The current line's width, trailing spaces included.
    double width = 0;
    const auto breakAt = [&](qsizetype at) {
        starts.push_back(at);
        width = 0;
    };
    for (qsizetype from = 0; from < paragraph.size();) {
        qsizetype to = breaks.toNextBoundary();
        if (to <= from)
            to = paragraph.size();
        // The word's width, and its width up to its last character that is not a space.
        double word = 0, wordInked = 0;
        for (qsizetype at = from, units = 1; at < to; at += units) {
            word += Advance(paragraph, at, units);
            if (measureTrailing || !paragraph[at].isSpace())
                wordInked = word;
        }
        if (starts.back() != from && !FitsRoom(width + wordInked, room))
            breakAt(from);
        if (FitsRoom(width + wordInked, room)) {
            width += word;
        } else {
            // Too wide for a line of its own: cut anywhere, a character at least per line.
            for (qsizetype at = from, units = 1; at < to; at += units) {
                const double advance = Advance(paragraph, at, units);
                const bool space = !measureTrailing && paragraph[at].isSpace();
                if (at != starts.back() && !space && !FitsRoom(width + advance, room))
                    breakAt(at);
                width += advance;
            }
        }
        from = to;
    }
    return starts;
}

} // namespace platform::gdiplus
