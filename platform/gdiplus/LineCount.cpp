// Shaping each distinct piece once, and each pair of characters where pieces meet once, costs
// a few microseconds for each where laying out every line costs a microsecond or more per
// character; a text of millions of characters whose words recur is counted in milliseconds.

#include "platform/gdiplus/LineCount.h"

#include "platform/gdiplus/TextLayout.h"

#include <QHash>
#include <QTextBoundaryFinder>

namespace platform::gdiplus {

namespace {

// Pieces kept at most: the views they hold cost nothing, their table's nodes do.
constexpr size_t kPiecesKept = size_t(1) << 16;

double ShapedAdvance(const QFontMetricsF &metrics, QStringView text) {
    return text.isEmpty() ? 0 : metrics.horizontalAdvance(text.toString());
}

} // namespace

bool LineCounter::PieceKey::operator==(const PieceKey &other) const {
    return measureTrailing == other.measureTrailing && text == other.text;
}

size_t LineCounter::PieceHash::operator()(const PieceKey &key) const {
    return qHash(key.text, size_t(key.measureTrailing));
}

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

LineCounter::PieceWidths LineCounter::Piece(const PieceKey &key) {
    if (auto found = FPieces.find(key); found != FPieces.end())
        return found->second;
    const QStringView piece = key.text;
    qsizetype inked = piece.size();
    while (!key.measureTrailing && inked > 0 && piece[inked - 1].isSpace())
        --inked;
    // One shaping a piece: its uncounted spaces and the kerning before them come from tables.
    const double advance = ShapedAdvance(FMetrics, piece);
    PieceWidths widths{advance, advance, advance, true};
    if (inked < piece.size()) {
        const QStringView tail = piece.sliced(inked);
        auto found = FTails.find(tail.toString());
        if (found == FTails.end())
            found = FTails.emplace(tail.toString(), ShapedAdvance(FMetrics, tail)).first;
        widths.endingWithin = advance - found->second;
        widths.endingAlone = widths.endingWithin - (inked > 0 ? Join(piece.first(inked), tail) : 0);
        widths.inkedToEnd = false;
    }
    if (FPieces.size() >= kPiecesKept)
        FPieces.clear();
    FPieces.emplace(key, widths);
    return widths;
}

// Kerning pairs one glyph with the next, so two characters shaped together say all that
// shaping adds where two pieces meet.
double LineCounter::Join(QStringView before, QStringView after) {
    const bool pairBefore = before.size() > 1 && before.back().isLowSurrogate() &&
                            before[before.size() - 2].isHighSurrogate();
    const bool pairAfter =
        after.size() > 1 && after[0].isHighSurrogate() && after[1].isLowSurrogate();
    const QStringView last = before.last(pairBefore ? 2 : 1),
                      first = after.first(pairAfter ? 2 : 1);
    const uint64_t key = uint64_t(last.toUcs4().value(0)) << 32 | first.toUcs4().value(0);
    auto found = FJoins.find(key);
    if (found == FJoins.end()) {
        const double join = ShapedAdvance(FMetrics, last.toString() + first.toString()) -
                            ShapedAdvance(FMetrics, last) - ShapedAdvance(FMetrics, first);
        found = FJoins.emplace(key, join).first;
    }
    return found->second;
}

std::vector<qsizetype> LineCounter::Starts(QStringView paragraph, double room, bool measureTrailing,
                                           bool isolated) {
    std::vector<qsizetype> starts{0};
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph.data(), paragraph.size());
    // The current line's width up to the piece at hand.
    double width = 0;
    const auto breakAt = [&](qsizetype at) {
        starts.push_back(at);
        width = 0;
    };
    for (qsizetype from = 0; from < paragraph.size();) {
        qsizetype to = breaks.toNextBoundary();
        if (to <= from)
            to = paragraph.size();
        const QStringView text = paragraph.sliced(from, to - from);
        const PieceWidths piece = Piece({text, measureTrailing});
        // Its share of a line followed by the piece after it, and its width ending the line.
        const double join = to < paragraph.size() ? Join(text, paragraph.sliced(to)) : 0;
        const double ending = isolated           ? piece.endingAlone
                              : piece.inkedToEnd ? piece.advance + join
                                                 : piece.endingWithin;
        if (starts.back() != from && !FitsRoom(width + ending, room))
            breakAt(from);
        if (FitsRoom(width + ending, room)) {
            width += piece.advance + join;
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
