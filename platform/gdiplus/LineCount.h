#pragma once
// Counting the lines of long wrapped paragraphs without laying them out: what centred and
// far-aligned text needs of the lines that cannot show. Internal.

#include <QFontMetricsF>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::gdiplus {

/// Breaks paragraphs of one font into lines as laying them out does, by the shaped widths of
/// the pieces between break opportunities, each distinct piece shaped once, and what shaping
/// two neighbouring characters together adds where pieces meet (kerning across them).
class LineCounter {
public:
    explicit LineCounter(const QFontMetricsF &metrics);

    /// Where the lines of `paragraph` start when broken at its break opportunities into lines
    /// of at most `room` pixels; a word wider than the room is cut anywhere. Trailing spaces
    /// count only when `measureTrailing`. A line is measured within the paragraph's shaping,
    /// or shaped alone when `isolated` (as lines of paragraphs with right-to-left text are).
    /// Empty text has one line, starting at 0.
    std::vector<qsizetype> Starts(QStringView paragraph, double room, bool measureTrailing,
                                  bool isolated);

private:
    /// A piece of text, and whether its trailing spaces count.
    struct PieceKey {
        QStringView text;
        bool measureTrailing;
        bool operator==(const PieceKey &other) const;
    };
    struct PieceHash {
        size_t operator()(const PieceKey &key) const;
    };
    /// A piece's advance, its width ending a line within the paragraph (its last inked glyph
    /// kerned to the spaces after it) and shaped alone, and whether it is inked to its end.
    struct PieceWidths {
        double advance, endingWithin, endingAlone;
        bool inkedToEnd;
    };

    /// The widths of a piece, measured the first time it is asked for.
    PieceWidths Piece(const PieceKey &key);

    /// What shaping the last character of `before` with the first of `after` adds to their
    /// advances apart.
    double Join(QStringView before, QStringView after);

    /// The advance of the character (or surrogate pair) at `at`, and its length in `units`.
    double Advance(QStringView text, qsizetype at, qsizetype &units);

    const QFontMetricsF &FMetrics;
    std::vector<float> FBasic;
    std::unordered_map<char32_t, double> FOther;
    std::unordered_map<PieceKey, PieceWidths, PieceHash> FPieces;
    std::unordered_map<uint64_t, double> FJoins;
    std::unordered_map<QString, double> FTails;
};

} // namespace platform::gdiplus
