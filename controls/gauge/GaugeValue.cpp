// The gauge's value model: the range, the shown value and its target, and the animation step.
#include "controls/gauge/AdvSmoothGauge.h"

#include <algorithm>
#include <cmath>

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
    Changed();
}

void TAdvSmoothGauge::SetMaxValue(int32_t a) {
    // While loading the stored pair is kept as read; Loaded applies it.
    if (Loading()) {
        fmaxValue = a;
        return;
    }
    if (a <= fminValue)
        return;
    fmaxValue = a;
    if (!FAnimation) {
        fcurrentValue = std::min(fcurrentValue, double(a));
        FcurrentValueTo = fcurrentValue;
        if (OnValueChanged)
            OnValueChanged(this, fcurrentValue);
    } else {
        FcurrentValueTo = std::min(FcurrentValueTo, double(a));
    }
    FArc->Threshold()->FCenter = std::min(FArc->Threshold()->FCenter, double(a));
    CalculateCalibration();
    CalculateArcThresHold();
    Changed();
}

void TAdvSmoothGauge::SetMinValue(int32_t a) {
    if (Loading()) {
        fminValue = a;
        return;
    }
    if (a >= fmaxValue)
        return;
    fminValue = a;
    if (!FAnimation) {
        fcurrentValue = std::max(fcurrentValue, double(a));
        FcurrentValueTo = fcurrentValue;
        if (OnValueChanged)
            OnValueChanged(this, fcurrentValue);
    } else {
        FcurrentValueTo = std::max(FcurrentValueTo, double(a));
    }
    FArc->Threshold()->FCenter = std::max(FArc->Threshold()->FCenter, double(a));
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
        return;
    }
    const double d = std::max(eps, step);
    c = c >= FcurrentValueTo ? c - d : c + d;
    fcurrentValue = c;
    if (OnValueChanged)
        OnValueChanged(this, c);
    Changed();
}

} // namespace controls
