// A column's selection: its writers, rolling to a value and the event that reports a new one.
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/spinner/AdvSmoothSpinnerColumn.h"

#include "graphics/helpers/Round.h"

#include <cmath>

namespace controls {

namespace {

constexpr double kNoSelection = -1.0; // marks a selection in an empty range
constexpr double kStepSpeed = 4;      // the animation speed of Next and Previous

} // namespace

double TAdvSmoothSpinnerColumn::GetSelectedValue() const {
    return ClampToRange(FSelectedValue);
}

void TAdvSmoothSpinnerColumn::SetSelectedValue(double Value) {
    if (std::isnan(Value) || Value == FSelectedValue || Value > GetRangeTo() ||
        Value < GetRangeFrom())
        return;
    FSelectedValue = Value;
    if (Value != kNoSelection) {
        if (GetRangeTo() - GetRangeFrom() != 0)
            PlaceAt(Value);
        else
            FSelectedValue = kNoSelection;
    }
    Changed();
}

int32_t TAdvSmoothSpinnerColumn::GetSelectedCustomIndex() const {
    return graphics::Round(GetSelectedValue() - GetRangeFrom());
}

void TAdvSmoothSpinnerColumn::SetSelectedCustomIndex(int32_t Value) {
    FSelectedValue = Value;
}

void TAdvSmoothSpinnerColumn::SetSelectedDateTime(platform::TDateTime Value) {
    if (!std::isnan(Value))
        FSelectedValue = Value;
}

void TAdvSmoothSpinnerColumn::PlaceAt(double value) {
    FCurrentScPos = FScPosTo = RowPos(StepsFromTo(GetRangeFrom(), value));
}

void TAdvSmoothSpinnerColumn::SetAnimatedValue() {
    FSelectedValue = ClampToRange(IncSteps(GetRangeFrom(), FScPosTo / TS()));
}

void TAdvSmoothSpinnerColumn::SelectedValueChanged() {
    if (!Fowner || !Fowner->OnSelectedValueChanged)
        return;
    // The index is the distance from the first value, not divided by Step: with Step 2 the
    // second row of a custom column reports 2.
    Fowner->OnSelectedValueChanged(Fowner, Index(),
                                   graphics::Round(FSelectedValue - GetRangeFrom()), FSelectedValue,
                                   FRangeType);
}

void TAdvSmoothSpinnerColumn::SetAnimate(bool value) {
    FAnimate = value;
    if (value && Fowner)
        Fowner->StartAnimateTimer();
}

void TAdvSmoothSpinnerColumn::ScrollToValue(double Value, bool Animation, double AnimationSpeed) {
    if (std::isnan(Value) || Value == FSelectedValue || !FEnabled || !FVisible)
        return;
    SetAnimate(Animation);
    FSp = AnimationSpeed;
    FSelectedValue = ClampToRange(Value);
    FScPosTo = Value < GetRangeFrom() ? -TS() : RowPos(StepsFromTo(GetRangeFrom(), Value));
    // The selection stays clamped to the column's own range: the numeric RangeFrom..RangeTo
    // would turn a date column's selection into a small number until the drum arrives.
    if (!FCyclic)
        FScPosTo = ClampToRows(FScPosTo);
    if (Animation)
        return;
    if (FCyclic) {
        const int64_t count = GetRangeCount();
        if (FScPosTo == RowPos(count + 1))
            FScPosTo = 0;
        else if (FScPosTo == -TS())
            FScPosTo = RowPos(count);
    }
    FScPosTo = ClampToRows(FScPosTo);
    FSelectedValue = IncSteps(GetRangeFrom(), FScPosTo / TS());
    FCurrentScPos = FScPosTo;
    SelectedValueChanged();
    Changed();
}

void TAdvSmoothSpinnerColumn::Next(bool Animation) {
    ScrollToValue(IncSteps(GetSelectedValue(), 1), Animation, kStepSpeed);
}

void TAdvSmoothSpinnerColumn::Previous(bool Animation) {
    ScrollToValue(IncSteps(GetSelectedValue(), -1), Animation, kStepSpeed);
}

} // namespace controls
