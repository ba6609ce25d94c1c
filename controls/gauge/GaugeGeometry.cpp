// Where everything on the dial lies: the image rectangle, value angles, the needle polygon,
// the tick table and the threshold band.
#include "controls/gauge/AdvSmoothGauge.h"

#include <cmath>

namespace controls {

using graphics::TGPPointF;

namespace {

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace

void TAdvSmoothGauge::CalculateImageRect() {
    fwidth = Width() - 2 * fxp;
    fheight = Height() - 2 * fyp;
    frectImg = {float(fxp), float(fyp), float(fwidth), float(fheight)};
}

double TAdvSmoothGauge::ValueRange() const {
    // In doubles: the difference of two 32-bit ends may not fit in 32 bits.
    return double(fmaxValue) - fminValue;
}

double TAdvSmoothGauge::ArcSweep() const {
    return double(FArc->StopAngle()) - FArc->StartAngle();
}

double TAdvSmoothGauge::GetAngle(double v) const {
    return FArc->StartAngle() + ArcSweep() / ValueRange() * (v - fminValue);
}

double TAdvSmoothGauge::GetRadian(double d) {
    return d * 0.017453292519943295769;
}

TArrayOfPointF TAdvSmoothGauge::CalcPosition(double v, double cx, double cy) const {
    const double a = FArc->StartAngle() + ArcSweep() * ((v - fminValue) * 100 / ValueRange()) / 100;
    const double ar = GetRadian(a);
    const double r = Width() / 2.0 - 0.12 * Width();
    const double q = 0.09 * Width();
    const double b = GetRadian(a + 20), e = GetRadian(a - 20);
    const auto at = [&](double radius, double angle) {
        return TGPPointF{float(cx + radius * std::cos(angle)),
                         float(cy + radius * std::sin(angle))};
    };
    return {at(r, ar), at(q, b), TGPPointF{float(cx), float(cy)}, at(q, e), at(r, ar - 0.02)};
}

TArrayOfPointF TAdvSmoothGauge::CalcPosition(double v) const {
    return CalcPosition(v, fwidth / 2.0 + fxp, fheight / 2.0 + fyp);
}

void TAdvSmoothGauge::CalculateCalibration() {
    if (Loading())
        return;
    for (TCalibrationValue &record : FCalibrationValues)
        record.ValueType = cvNone;
    const double cx = RoundHalfEven(fwidth / 2.0) + fxp;
    const double cy = RoundHalfEven(fheight / 2.0) + fyp;
    const double m = RoundHalfEven(Width() * 0.01);
    const double rcWidth = frectImg.Width - m;
    const double R = rcWidth / 2 - 5 * m;
    const double w = Width();
    const double t = GetRadian(ArcSweep() / (fnoOfDivisions * (fnoOfSubDivisions + 1)));
    double th = GetRadian(FArc->StartAngle());
    double v = fminValue;
    size_t k = 0;
    for (int i = 0; i <= fnoOfDivisions; ++i) {
        TCalibrationValue &large = FCalibrationValues[k++];
        large.x = cx + R * std::cos(th);
        large.y = cy + R * std::sin(th);
        large.x1 = cx + (R - w / 20) * std::cos(th);
        large.y1 = cy + (R - w / 20) * std::sin(th);
        large.tx = cx + (R - w / 10) * std::cos(th);
        large.ty = cy - w / 25 + (R - w / 10) * std::sin(th);
        large.ValueType = cvLarge;
        large.rv = v;
        v += ValueRange() / fnoOfDivisions;
        if (i == fnoOfDivisions)
            break;
        for (int j = 0; j <= fnoOfSubDivisions; ++j) {
            th += t;
            TCalibrationValue &small = FCalibrationValues[k++];
            small.x = cx + R * std::cos(th);
            small.y = cy + R * std::sin(th);
            small.x1 = cx + (R - w / 50) * std::cos(th);
            small.y1 = cy + (R - w / 50) * std::sin(th);
            small.ValueType = cvSmall;
        }
    }
}

void TAdvSmoothGauge::CalculateArcThresHold() {
    // While loading the range may be half-read (maximum not above minimum).
    if (Loading())
        return;
    const double a = RoundHalfEven(Width() * FArc->Width());
    Frg = {float(frectImg.X + a), float(frectImg.Y + a), float(frectImg.Width - 2 * a),
           float(frectImg.Height - 2 * a)};
    const TAdvSmoothGaugeThreshold &threshold = *FArc->Threshold();
    const double start = FArc->StartAngle(), stop = FArc->StopAngle();
    const double ca =
        start + ArcSweep() * ((threshold.Center() - fminValue) * 100 / ValueRange()) / 100;
    const double sweep = threshold.SweepAngle();
    FSta = ca - sweep * threshold.Span() / 200;
    if (start >= FSta)
        FSta = start;
    FSwpa = sweep * threshold.Span() / 100;
    if (FSta + FSwpa > stop)
        FSwpa = stop - FSta;
}

} // namespace controls
