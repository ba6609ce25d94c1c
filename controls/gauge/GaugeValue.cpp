// The gauge's value model: the range, the shown value and its target, and the animation step.
#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/ui/Timer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace controls {

void TAdvSmoothGauge::SetValue(double x) {
    // NaN would become a target no step ever reaches.
    if (std::isnan(x))
        return;
    const double v = std::max(double(fminValue), std::min(double(fmaxValue), x));
    if (!FAnimation || Designing() || Loading()) {
        fcurrentValue = FcurrentValueTo = v;
        if (OnValueChanged)
            OnValueChanged(this, fcurrentValue);
    } else {
        FcurrentValueTo = v;
    }
    NeedleChanged();
}

void TAdvSmoothGauge::SetMaxValue(int32_t a) {
    // While loading the stored pair is kept as read; Loaded applies it.
    if (Loading()) {
        fmaxValue = a;
        return;
    }
    if (StoreMaxValue(a))
        RangeChanged();
}

void TAdvSmoothGauge::SetMinValue(int32_t a) {
    if (Loading()) {
        fminValue = a;
        return;
    }
    if (StoreMinValue(a))
        RangeChanged();
}

bool TAdvSmoothGauge::StoreMaxValue(int32_t a) {
    if (a <= fminValue)
        return false;
    fmaxValue = a;
    PullToRange([a](double v) { return std::min(v, double(a)); });
    return true;
}

bool TAdvSmoothGauge::StoreMinValue(int32_t a) {
    if (a >= fmaxValue)
        return false;
    fminValue = a;
    PullToRange([a](double v) { return std::max(v, double(a)); });
    return true;
}

void TAdvSmoothGauge::PullToRange(const std::function<double(double)> &pull) {
    if (!FAnimation) {
        fcurrentValue = pull(fcurrentValue);
        FcurrentValueTo = fcurrentValue;
    } else {
        FcurrentValueTo = pull(FcurrentValueTo);
    }
    FArc->Threshold()->FCenter = pull(FArc->Threshold()->FCenter);
}

void TAdvSmoothGauge::RangeChanged() {
    if (!FAnimation && OnValueChanged)
        OnValueChanged(this, fcurrentValue);
    CalculateCalibration();
    CalculateArcThresHold();
    Changed();
}

void TAdvSmoothGauge::AnimateGauge(platform::TObject *) {
    if (!FAnimation || Loading() || Designing())
        return;
    // A factor below 1 would divide by zero or never approach; it counts as 1 here and stays
    // stored as written.
    const double factor = std::max(FAnimationFactor, 1);
    const double step = std::fabs(FcurrentValueTo - fcurrentValue) / factor;
    constexpr double eps = 0.001;
    double c = fcurrentValue;
    if (FcurrentValueTo - eps < c && c < FcurrentValueTo + eps) {
        fcurrentValue = FcurrentValueTo;
        UpdateAnimationTimer();
        return;
    }
    const double d = std::max(eps, step);
    c = c >= FcurrentValueTo ? c - d : c + d;
    fcurrentValue = c;
    if (OnValueChanged)
        OnValueChanged(this, c);
    NeedleChanged();
}

void TAdvSmoothGauge::UpdateAnimationTimer() {
    // Every write that can part the shown value from its target ends in Changed or
    // NeedleChanged, which come here; an idle tick would only store the target again.
    // Construction may come here before the timer exists.
    if (FanimationTimer)
        FanimationTimer->SetEnabled(FAnimation && !Designing() && fcurrentValue != FcurrentValueTo);
}

} // namespace controls
