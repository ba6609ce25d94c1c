#include "platform/stdctrls/EditLayout.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/Utf16.h"
#include "platform/stdctrls/GraphemeClusters.h"

#include <algorithm>

namespace platform {
namespace {

// The most UTF-16 units in a run: small enough that a prefix inside one is quick to measure,
// large enough that measuring a long text run by run costs little more than at once.
constexpr int32_t kEditRunUnits = 64;

} // namespace

void TEditLayout::Update(TCanvas &canvas, const std::u16string &text, char16_t passwordChar) {
    const TFont &font = *canvas.Font();
    const FontKey key{font.Name(), font.Height(), font.Style().Bits(), int(font.Pitch()),
                      int(font.Charset())};
    if (!FStale && key == FFont && passwordChar == FPasswordChar)
        return;
    FStale = false;
    FKept.fill({});
    if (key != FFont || passwordChar != FPasswordChar) { // every measure changes
        FFont = key;
        FPasswordChar = passwordChar;
        FShown.clear();
        FStarts = {0};
        FWidths.clear();
    }
    std::u16string shown = passwordChar != 0 ? std::u16string(text.size(), passwordChar) : text;
    const auto oldSize = int32_t(FShown.size());
    const auto newSize = int32_t(shown.size());
    const auto common = std::min(oldSize, newSize);
    const auto prefix =
        int32_t(std::mismatch(FShown.begin(), FShown.begin() + common, shown.begin()).first -
                FShown.begin());
    if (prefix == common && oldSize == newSize)
        return;
    int32_t suffix = 0;
    while (suffix < common - prefix &&
           FShown[std::size_t(oldSize - 1 - suffix)] == shown[std::size_t(newSize - 1 - suffix)])
        ++suffix;
    FShown = std::move(shown);

    // The runs around the change are cut anew: a character joined at a run's edge may move it.
    std::size_t first = 0;
    std::size_t last = 0; // one past the last run cut anew
    if (!FWidths.empty()) {
        first = RunOf(prefix);
        first -= first > 0 ? 1 : 0;
        last = std::min(RunOf(oldSize - suffix) + 2, FWidths.size());
        // Flags after the change pair anew from it (one taken shifts them all): the runs over
        // them are cut anew, so that none starts inside a flag.
        const int32_t pairedEnd = RegionalIndicatorsEnd(FShown, newSize - suffix);
        last = std::max(last, std::min(RunOf(pairedEnd - newSize + oldSize) + 1, FWidths.size()));
    }
    const int32_t from = FStarts[first];
    const int32_t to = FStarts[last] + newSize - oldSize;
    std::vector<int32_t> starts(FStarts.begin(), FStarts.begin() + std::ptrdiff_t(first));
    std::vector<int32_t> widths(FWidths.begin(), FWidths.begin() + std::ptrdiff_t(first));
    AddRuns(canvas, from, to, starts, widths);
    for (std::size_t run = last; run < FWidths.size(); ++run) {
        starts.push_back(FStarts[run] + newSize - oldSize);
        widths.push_back(FWidths[run]);
    }
    starts.push_back(newSize);
    FStarts = std::move(starts);
    FWidths = std::move(widths);
    PlaceRuns();
}

void TEditLayout::AddRuns(TCanvas &canvas, int32_t from, int32_t to, std::vector<int32_t> &starts,
                          std::vector<int32_t> &widths) {
    for (int32_t start = from; start < to;) {
        int32_t end = to;
        if (to - start > kEditRunUnits) {
            // After a space where there is one in the run's second half: shaping stays whole.
            const auto begin = FShown.begin() + start + kEditRunUnits / 2;
            const auto cut = FShown.begin() + start + kEditRunUnits;
            const auto space =
                std::find(std::make_reverse_iterator(cut), std::make_reverse_iterator(begin), u' ');
            const int32_t wanted = space != std::make_reverse_iterator(begin)
                                       ? int32_t(space.base() - FShown.begin())
                                       : start + kEditRunUnits;
            // Looked for from the run's start, a boundary: no search goes back further.
            const std::u16string_view rest = std::u16string_view(FShown).substr(std::size_t(start));
            end = start + ClusterStart(rest, wanted - start);
            if (end <= start) // one character longer than a run
                end = start + NextClusterBoundary(rest, 0);
        }
        starts.push_back(start);
        widths.push_back(Measure(canvas, start, end - start));
        start = end;
    }
}

void TEditLayout::PlaceRuns() {
    FLefts.resize(FWidths.size() + 1);
    int32_t left = 0;
    for (std::size_t run = 0; run < FWidths.size(); ++run) {
        FLefts[run] = left;
        left += FWidths[run];
    }
    FLefts.back() = left;
}

int32_t TEditLayout::Measure(TCanvas &canvas, int32_t start, int32_t count) {
    TSize size;
    GetTextExtentPoint32W(canvas.Handle(), FShown.data() + start, count, &size);
    FMeasuredUnits += uint64_t(count);
    return size.cx;
}

std::size_t TEditLayout::RunOf(int32_t position) const {
    const auto after = std::upper_bound(FStarts.begin(), FStarts.end() - 1, position);
    return std::size_t(std::max(after - FStarts.begin() - 1, std::ptrdiff_t(0)));
}

int32_t TEditLayout::WidthOf(TCanvas &canvas, int32_t units) {
    units = std::clamp(units, int32_t(0), int32_t(FShown.size()));
    const std::size_t run = RunOf(units);
    const int32_t start = FStarts[run];
    if (units == start || units == int32_t(FShown.size()))
        return units == start ? FLefts[run] : FLefts.back();
    for (const Measured &kept : FKept)
        if (kept.Units == units)
            return kept.Width;
    const int32_t width = FLefts[run] + Measure(canvas, start, units - start);
    FKept[FNextKept] = {units, width};
    FNextKept = (FNextKept + 1) % FKept.size();
    return width;
}

int32_t TEditLayout::PositionAt(TCanvas &canvas, int32_t x) {
    if (x <= 0 || FWidths.empty())
        return 0;
    if (x >= FLefts.back())
        return int32_t(FShown.size());
    const auto run =
        std::size_t(std::upper_bound(FLefts.begin(), FLefts.end(), x) - FLefts.begin() - 1);
    // The run's character boundaries, then a binary search over their widths.
    const std::u16string_view text = std::u16string_view(FShown).substr(std::size_t(FStarts[run]));
    std::vector<int32_t> bounds{FStarts[run]};
    while (bounds.back() < FStarts[run + 1])
        bounds.push_back(FStarts[run] + NextClusterBoundary(text, bounds.back() - FStarts[run]));
    std::size_t low = 0; // the width of bounds[low] is at most x, that of bounds[high] beyond
    std::size_t high = bounds.size() - 1;
    int32_t lowX = FLefts[run];
    int32_t highX = FLefts[run + 1];
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        const int32_t middleX =
            FLefts[run] + Measure(canvas, FStarts[run], bounds[middle] - FStarts[run]);
        if (middleX <= x) {
            low = middle;
            lowX = middleX;
        } else {
            high = middle;
            highX = middleX;
        }
    }
    return x - lowX <= highX - x ? bounds[low] : bounds[high];
}

void TEditLayout::Draw(TCanvas &canvas, const TRect &clip, int32_t left, int32_t top) const {
    if (FWidths.empty() || clip.Right <= clip.Left)
        return;
    const auto runAt = [&](int32_t x) {
        return std::upper_bound(FLefts.begin(), FLefts.end() - 1, x - left) - FLefts.begin() - 1;
    };
    // One run more on each side: a glyph may reach over its run's edge.
    const auto first = std::size_t(std::max(runAt(clip.Left) - 1, std::ptrdiff_t(0)));
    const auto last =
        std::min(std::size_t(std::max(runAt(clip.Right) + 2, std::ptrdiff_t(0))), FWidths.size());
    for (std::size_t run = first; run < last; ++run) {
        const auto start = std::size_t(FStarts[run]);
        canvas.TextRect(clip, left + FLefts[run], top,
                        FromUtf16(FShown.substr(start, std::size_t(FStarts[run + 1]) - start)));
    }
}

} // namespace platform
