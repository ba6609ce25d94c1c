#include "platform/stdctrls/GraphemeClusters.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {
namespace {

// Units of context analysed on each side of a position: the finder analyses all it is given,
// so a step in a long text looks at a window, widened only for a character longer than it.
constexpr int32_t kClusterContext = 64;

// Whether the code point that ends at `end` is a regional indicator (U+1F1E6 to U+1F1FF).
bool RegionalIndicatorBefore(std::u16string_view text, int32_t end) {
    return end >= 2 && text[std::size_t(end - 2)] == u'\xD83C' &&
           text[std::size_t(end - 1)] >= u'\xDDE6' && text[std::size_t(end - 1)] <= u'\xDDFF';
}

// `position` moved back to the start of the regional indicator it falls inside, if any.
int32_t IndicatorStart(std::u16string_view text, int32_t position) {
    const bool inside =
        position < int32_t(text.size()) && RegionalIndicatorBefore(text, position + 1);
    return inside ? position - 1 : position;
}

// `low` moved back to where the whole text pairs regional indicators: flags pair from the start
// of their run, and the finder pairs them from its window's start.
int32_t PairingStart(std::u16string_view text, int32_t low) {
    low = IndicatorStart(text, low);
    int32_t runStart = low;
    while (RegionalIndicatorBefore(text, runStart))
        runStart -= 2;
    return (low - runStart) % 4 == 0 ? low : low - 2;
}

// The boundary `step` finds from `position` (inside the text), in a window around it. The
// window's first and last characters may reach past its edges (a joined pictograph, a conjunct,
// a cut pair), so a boundary up to the end of the first is taken only when the window starts
// the text, one from the start of the last only when it ends the text; otherwise the window
// widens.
template <typename Step>
int32_t FindBoundary(std::u16string_view text, int32_t position, Step step) {
    const auto size = int32_t(text.size());
    for (int32_t context = kClusterContext;; context *= 2) {
        const int32_t low = PairingStart(text, std::max(position - context, int32_t(0)));
        const int32_t high = std::min(position + context, size);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                                   reinterpret_cast<const QChar *>(text.data() + low), high - low);
        const auto firstEnd = int32_t(finder.toNextBoundary());
        finder.toEnd();
        const auto lastStart = int32_t(finder.toPreviousBoundary());
        finder.setPosition(position - low);
        const auto found = int32_t(step(finder));
        if ((low == 0 || found > firstEnd) && (high == size || found < lastStart))
            return low + found;
    }
}

} // namespace

int32_t NextClusterBoundary(std::u16string_view text, int32_t position) {
    if (position < 0)
        return 0;
    if (position >= int32_t(text.size()))
        return int32_t(text.size());
    return FindBoundary(text, position, [](QTextBoundaryFinder &f) { return f.toNextBoundary(); });
}

int32_t PreviousClusterBoundary(std::u16string_view text, int32_t position) {
    if (position <= 0)
        return 0;
    return FindBoundary(text, std::min(position, int32_t(text.size())),
                        [](QTextBoundaryFinder &f) { return f.toPreviousBoundary(); });
}

int32_t ClusterStart(std::u16string_view text, int32_t position) {
    if (position <= 0 || position >= int32_t(text.size()))
        return std::clamp(position, int32_t(0), int32_t(text.size()));
    return FindBoundary(text, position, [](QTextBoundaryFinder &f) {
        return f.isAtBoundary() ? f.position() : f.toPreviousBoundary();
    });
}

int32_t RegionalIndicatorsEnd(std::u16string_view text, int32_t position) {
    int32_t end = IndicatorStart(text, std::clamp(position, int32_t(0), int32_t(text.size())));
    while (end + 2 <= int32_t(text.size()) && RegionalIndicatorBefore(text, end + 2))
        end += 2;
    return end;
}

} // namespace platform
