// The gauge's keyboard and mouse input, its hit test and its focus state.
#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/ui/KeyMessages.h"

namespace controls {

using namespace platform;

void TAdvSmoothGauge::KeyDown(uint16_t &Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    if (!Enabled() || !TabStop())
        return;
    const double division = ValueRange() / fnoOfDivisions;
    switch (Key) {
    case VK_PRIOR:
        return SetValue(fcurrentValue + division);
    case VK_NEXT:
        return SetValue(fcurrentValue - division);
    case VK_END:
        return SetValue(fmaxValue);
    case VK_HOME:
        return SetValue(fminValue);
    case VK_UP:
    case VK_RIGHT:
        return SetValue(fcurrentValue + 1);
    case VK_LEFT:
    case VK_DOWN:
        return SetValue(fcurrentValue - 1);
    default:
        return;
    }
}

void TAdvSmoothGauge::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    if (TabStop() && Enabled())
        XYToScale(X, Y);
}

namespace {

// The even-odd crossing rule over a closed polygon.
bool PointInPolygon(const graphics::TGPPointF *points, int count, double x, double y) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const double yi = points[i].Y, yj = points[j].Y;
        if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
            const double crossX = points[i].X + (y - yi) / (yj - yi) * (points[j].X - points[i].X);
            if (x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

void TAdvSmoothGauge::XYToScale(int X, int Y) {
    const int n = (fnoOfSubDivisions + 1) * fnoOfDivisions;
    const double s = ValueRange() / n;
    const graphics::TGPPointF centre{float(Width() / 2.0), float(Height() / 2.0)};
    double v = fminValue;
    for (int i = 0; i <= n; ++i, v += s) {
        const graphics::TGPPointF triangle[3] = {CalcPosition(v + s / 2)[0], centre,
                                                 CalcPosition(v - s / 2)[0]};
        if (PointInPolygon(triangle, 3, X, Y)) {
            SetValue(v);
            return;
        }
    }
}

void TAdvSmoothGauge::DoEnter() {
    inherited::DoEnter();
    FFocused = true;
    Changed();
}

void TAdvSmoothGauge::DoExit() {
    inherited::DoExit();
    FFocused = false;
    Changed();
}

} // namespace controls
