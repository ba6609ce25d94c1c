#include "platform/stdctrls/GraphemeClusters.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {
namespace {

// Units of context analysed on each side of a position: the finder analyses all it is given,
// so a step in a long text looks at a window, widened only for a character longer than it.
constexpr int32_t kClusterContext = 64;

// The boundary `step` finds from `position` (inside the text), in a window around it. A boundary
// at the window's cut edge (after it when `forward`, else before) may be the window's only, so
// the window then widens until it reaches the text's end.
template <typename Step>
int32_t FindBoundary(std::u16string_view text, int32_t position, bool forward, Step step) {
    const auto size = int32_t(text.size());
    for (int32_t context = kClusterContext;; context *= 2) {
        const int32_t low = std::max(position - context, int32_t(0));
        const int32_t high = std::min(position + context, size);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                                   reinterpret_cast<const QChar *>(text.data() + low), high - low);
        finder.setPosition(position - low);
        const auto found = int32_t(step(finder));
        const bool atCut = forward ? found >= high - low && high < size : found <= 0 && low > 0;
        if (!atCut)
            return low + found;
    }
}

} // namespace

int32_t NextClusterBoundary(std::u16string_view text, int32_t position) {
    if (position < 0)
        return 0;
    if (position >= int32_t(text.size()))
        return int32_t(text.size());
    return FindBoundary(text, position, true,
                        [](QTextBoundaryFinder &f) { return f.toNextBoundary(); });
}

int32_t PreviousClusterBoundary(std::u16string_view text, int32_t position) {
    if (position <= 0)
        return 0;
    return FindBoundary(text, std::min(position, int32_t(text.size())), false,
                        [](QTextBoundaryFinder &f) { return f.toPreviousBoundary(); });
}

int32_t ClusterStart(std::u16string_view text, int32_t position) {
    if (position <= 0 || position >= int32_t(text.size()))
        return std::clamp(position, int32_t(0), int32_t(text.size()));
    return FindBoundary(text, position, false, [](QTextBoundaryFinder &f) {
        return f.isAtBoundary() ? f.position() : f.toPreviousBoundary();
    });
}

} // namespace platform
