// The spinner's 1 ms animation: each animated column eases toward its target row, at least one
// pixel per tick, and reports its selection on arrival.
#include "controls/spinner/AdvSmoothSpinner.h"

#include "platform/ui/Timer.h"

#include <algorithm>
#include <cmath>

namespace controls {

void TAdvSmoothSpinner::Animate(platform::TObject *) {
    bool pending = false;
    if (!ComponentState().Contains(platform::csDesigning)) {
        for (int i = 0; i < FColumns->Count(); ++i) {
            TAdvSmoothSpinnerColumn &column = *FColumns->Items(i);
            if (column.FAnimate && column.Visible() && column.Enabled())
                AnimateColumn(column);
            // A hidden or disabled column keeps its request and moves once shown again.
            pending = pending || column.FAnimate;
        }
    }
    // With nothing left to move the ticks would find no work; a new request starts them again.
    if (!pending)
        FAnimateTimer->SetEnabled(false);
}

void TAdvSmoothSpinner::StartAnimateTimer() {
    FAnimateTimer->SetEnabled(true);
}

void TAdvSmoothSpinner::AnimateColumn(TAdvSmoothSpinnerColumn &column) {
    const double divisor = std::max(std::fabs(column.FSp) * FAnimationFactor, 1.0);
    const int64_t to = column.FScPosTo;
    const int64_t current = column.FCurrentScPos;
    const float distance = float(std::fabs(double(to - current)) / divisor);
    column.FAnimating = !(to - 1 < current && current < to + 1);
    if (!column.FAnimating) {
        column.FCurrentScPos = to;
        column.FAnimate = false;
        column.SetAnimatedValue();
        column.SelectedValueChanged();
        return;
    }
    const double step = std::max(distance, 1.0f);
    column.FCurrentScPos =
        int64_t(std::nearbyint(to > current ? double(current) + step : double(current) - step));
    if (column.FCyclic) {
        // Past either end the drum wraps by one full turn.
        const int64_t turn = column.RowPos(column.GetRangeCount() + 1);
        if (column.FScPosTo >= turn) {
            column.FCurrentScPos -= turn;
            column.FScPosTo -= turn;
            column.SetAnimatedValue();
        } else if (column.FScPosTo <= -column.TS()) {
            column.FCurrentScPos += turn;
            column.FScPosTo += turn;
            column.SetAnimatedValue();
        }
    }
    Changed();
}

} // namespace controls
