// The measures of an edit's shown text, kept between paints.
#pragma once

#include "platform/gdi/Rect.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

class TCanvas;

/// The shown text of a single-line edit cut into runs of a few dozen characters, each measured
/// once and drawn at its own place, so that placing the caret, scrolling and painting cost what
/// shows rather than the whole text. A change re-measures only the runs it touched.
class TEditLayout {
public:
    /// The text changed: the next Update compares it with the one measured.
    void TextChanged() { FStale = true; }
    /// Brings the measures up to `text`, shown as one `passwordChar` per unit when that is not
    /// 0, in the canvas's font.
    void Update(TCanvas &canvas, const std::u16string &text, char16_t passwordChar);
    /// The width of the shown text's first `units` UTF-16 units.
    int32_t WidthOf(TCanvas &canvas, int32_t units);
    /// The character boundary of the shown text nearest to `x` (from the text's start).
    int32_t PositionAt(TCanvas &canvas, int32_t x);
    /// Draws the runs that show in `clip`, the text's start at (`left`, `top`), in the canvas's
    /// font and text colour.
    void Draw(TCanvas &canvas, const TRect &clip, int32_t left, int32_t top) const;
    /// UTF-16 units measured so far: what the measures have cost.
    uint64_t MeasuredUnits() const { return FMeasuredUnits; }

private:
    // What the measures depend on besides the text.
    using FontKey = std::tuple<std::string, int32_t, uint64_t, int, int>;

    /// The width of `count` units of the shown text from `start`.
    int32_t Measure(TCanvas &canvas, int32_t start, int32_t count);
    /// Cuts [from, to) of the shown text into runs and measures them.
    void AddRuns(TCanvas &canvas, int32_t from, int32_t to, std::vector<int32_t> &starts,
                 std::vector<int32_t> &widths);
    /// The run that `position` falls in (the last one for the text's end).
    std::size_t RunOf(int32_t position) const;
    /// Sums the run widths into each run's left edge.
    void PlaceRuns();

    std::u16string FShown;
    FontKey FFont;
    char16_t FPasswordChar = 0;
    bool FStale = true;
    std::vector<int32_t> FStarts{0}; // each run's first unit, then the text's size
    std::vector<int32_t> FWidths;    // each run's width
    std::vector<int32_t> FLefts{0};  // each run's left edge, then the whole width
    struct Measured {
        int32_t Units = -1;
        int32_t Width = 0;
    };
    // The last widths inside runs WidthOf measured: the caret's and the selection's other end.
    std::array<Measured, 2> FKept;
    std::size_t FNextKept = 0;
    uint64_t FMeasuredUnits = 0;
};

} // namespace platform
