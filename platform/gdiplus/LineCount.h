#pragma once
// Counting the lines of a long wrapped paragraph without shaping it: what centred and
// far-aligned text needs of the lines that cannot show. Internal.

#include <QFontMetricsF>
#include <QStringView>
#include <vector>

namespace platform::gdiplus {

/// Where the lines of `paragraph` start when broken at its break opportunities into lines of
/// at most `room` pixels, each line's width being the sum of its characters' advances (kerning
/// and joining left out); a word wider than the room is cut anywhere. Trailing spaces count
/// only when `measureTrailing`. Empty text has one line, starting at 0.
std::vector<qsizetype> CountedLineStarts(QStringView paragraph, const QFontMetricsF &metrics,
                                         double room, bool measureTrailing);

} // namespace platform::gdiplus
