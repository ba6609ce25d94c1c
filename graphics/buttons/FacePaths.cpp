#include "graphics/buttons/FacePaths.h"

#include "graphics/helpers/Round.h"
#include "graphics/paths/RoundRectangle.h"
#include "graphics/wrappers/GPPath.h"

#include <cmath>
#include <numbers>

namespace graphics {

namespace {

// The arc of the circle through the chord of width W at height T + H - a whose lowest point
// is (L + W div 2, T + H): from the left end of the chord down and up to the right end.
void AddFaceCurve(TGPGraphicsPath &path, const TRect &rect, int32_t a) {
    // 64 bits: stored sizes and bulges reach the ends of the 32-bit range.
    const int64_t L = rect.Left, T = rect.Top, W = int64_t(rect.Right) - rect.Left,
                  H = int64_t(rect.Bottom) - rect.Top;
    const double half = double(W) / 2.0;
    const double c = (half * half + double(a) * a) / (2.0 * a);
    const int64_t g = Round(c);
    const double start = c - a == 0 ? 0 : 90 + std::atan(half / (c - a)) * 180 / std::numbers::pi;
    path.AddArc(float(L + W / 2 - g), float(T + H - 2 * g), float(2 * g), float(2 * g),
                float(start), float(180 - 2 * start));
}

} // namespace

namespace {

// The measures both face parts are built from, as floats.
struct FaceMeasures {
    FaceMeasures(const TRect &rect, int32_t r, int32_t a)
        : L(float(rect.Left)), T(float(rect.Top)), W(float(int64_t(rect.Right) - rect.Left)),
          H(float(int64_t(rect.Bottom) - rect.Top)), R(float(r)), D(2 * R), A(float(a)) {}
    float L, T, W, H, R, D, A;
};

// A face part: empty without a bulge, else built by `add` and closed.
template <class Add> TGPGraphicsPath *FacePart(const TRect &rect, int32_t r, int32_t a, Add add) {
    auto *path = new TGPGraphicsPath(platform::FillModeAlternate);
    if (a == 0)
        return path;
    add(*path, FaceMeasures(rect, r, a));
    path->CloseFigure();
    return path;
}

} // namespace

TGPGraphicsPath *CreateUpperFacePath(const TRect &rect, int32_t r, int32_t a) {
    return FacePart(rect, r, a, [&](TGPGraphicsPath &path, const FaceMeasures &m) {
        path.AddArc(m.L, m.T, m.D, m.D, 180, 90);
        path.AddLine(m.L + m.R, m.T, m.L + m.W - m.R, m.T);
        path.AddArc(m.L + m.W - m.D, m.T, m.D, m.D, 270, 90);
        path.AddLine(m.L + m.W, m.T + m.R, m.L + m.W, m.T + m.H - m.A);
        AddFaceCurve(path, rect, a);
        path.AddLine(m.L, m.T + m.H - m.A, m.L, m.T + m.R);
    });
}

TGPGraphicsPath *CreateLowerFacePath(const TRect &rect, int32_t r, int32_t a) {
    return FacePart(rect, r, a, [&](TGPGraphicsPath &path, const FaceMeasures &m) {
        const float bottom = m.T + 2 * m.H;
        AddFaceCurve(path, rect, a);
        path.AddLine(m.L + m.W, m.T + m.H - m.A, m.L + m.W, bottom - m.R);
        path.AddArc(m.L + m.W - m.D, bottom - m.D, m.D, m.D, 0, 90);
        path.AddLine(m.L + m.W - m.R, bottom, m.L + m.R, bottom);
        path.AddArc(m.L, bottom - m.D, m.D, m.D, 90, 90);
        path.AddLine(m.L, bottom - m.R, m.L, m.T + m.H - m.A);
    });
}

TGPGraphicsPath *CreateRoundRing(const TRect &rect, int32_t radius, TFillRoundingType type,
                                 int32_t width) {
    auto *path = new TGPGraphicsPath(platform::FillModeAlternate);
    const TGPRectF outer{float(rect.Left), float(rect.Top), float(rect.Right - rect.Left),
                         float(rect.Bottom - rect.Top)};
    const float w = float(width);
    AddRoundRectangle(*path, outer, radius, type);
    AddRoundRectangle(*path,
                      TGPRectF{outer.X + w, outer.Y + w, outer.Width - 2 * w, outer.Height - 2 * w},
                      radius, type);
    path->CloseFigure();
    return path;
}

} // namespace graphics
