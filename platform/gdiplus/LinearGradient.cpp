// The ramp t(p) is affine, so it is fixed by its gradient vector: QLinearGradient takes the
// point where t = 0 and the point one gradient-length further, where t = 1.

#include "platform/gdiplus/LinearGradient.h"
#include "platform/gdiplus/LinearLight.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace platform::gdiplus {

LinearFill LinearOverRect(const QRectF &rect, ARGB color1, ARGB color2, double angle, bool scalable,
                          WrapMode wrapMode) {
    const double radians = angle * std::numbers::pi / 180.0;
    // Whole right angles give exact axes, so Qt takes its fast paths for level ramps.
    auto exact = [](double v) { return std::abs(v) < 1e-9 ? 0.0 : v; };
    const double ux = exact(std::cos(radians)), uy = exact(std::sin(radians));
    // The direction's scale per world unit: stretched with the rectangle when scalable.
    const double sx = scalable && rect.width() != 0 ? 1 / rect.width() : 1;
    const double sy = scalable && rect.height() != 0 ? 1 / rect.height() : 1;
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                                rect.bottomLeft()};
    auto projection = [&](QPointF p) { return (p.x() * sx) * ux + (p.y() * sy) * uy; };
    const QPointF *first = std::min_element(
        corners, corners + 4, [&](QPointF a, QPointF b) { return projection(a) < projection(b); });
    double span = 0;
    for (const QPointF &c : corners)
        span = std::max(span, projection(c) - projection(*first));
    // World gradient of t, and the step along it from t = 0 to t = 1.
    const double gx = sx * ux / (span > 0 ? span : 1), gy = sy * uy / (span > 0 ? span : 1);
    const double norm = gx * gx + gy * gy;
    const QPointF end = norm > 0 ? *first + QPointF(gx / norm, gy / norm) : *first + QPointF(1, 0);
    return LinearFill{*first, end, {{0, color1}, {1, color2}}, wrapMode};
}

namespace {

QColor Straight(ARGB c) {
    return QColor::fromRgba(c);
}

/// A colour between a and b mixed in linear light (alpha linearly).
QColor MixGamma(ARGB a, ARGB b, double t) {
    auto mix = [&](int shift) {
        const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
        return int(std::lround(FromLinear(ToLinear(ca) + (ToLinear(cb) - ToLinear(ca)) * t)));
    };
    const double alpha = (a >> 24) + (double(b >> 24) - (a >> 24)) * t;
    return QColor(mix(16), mix(8), mix(0), int(std::lround(alpha)));
}

} // namespace

namespace {

/// The Qt stops of a ramp: gamma-corrected pairs get in-between stops carrying the linear-light
/// blend, since Qt mixes in sRGB.
QGradientStops QtStops(const std::vector<GradientStop> &ramp, bool gammaCorrected) {
    QGradientStops stops;
    for (size_t i = 0; i < ramp.size(); ++i) {
        const GradientStop &stop = ramp[i];
        if (gammaCorrected && i > 0) {
            const GradientStop &before = ramp[i - 1];
            constexpr int steps = 8;
            for (int s = 1; s < steps; ++s) {
                const double t = double(s) / steps;
                stops.append({before.position + (stop.position - before.position) * t,
                              MixGamma(before.color, stop.color, t)});
            }
        }
        stops.append({stop.position, Straight(stop.color)});
    }
    return stops;
}

/// A ramp by its positions and colours.
using RampKey = std::vector<std::pair<double, ARGB>>;

/// The stops of a gamma-corrected ramp, worked out once per thread: a control paints the same
/// ramps every time, and each in-between stop costs six powers.
const QGradientStops &GammaStops(const std::vector<GradientStop> &ramp) {
    // Past this many ramps the table starts afresh.
    constexpr size_t kMaxRamps = 256;
    thread_local std::map<RampKey, QGradientStops> known;
    RampKey key;
    for (const GradientStop &stop : ramp)
        key.emplace_back(stop.position, stop.color);
    if (auto found = known.find(key); found != known.end())
        return found->second;
    if (known.size() >= kMaxRamps)
        known.clear();
    return known.emplace(std::move(key), QtStops(ramp, true)).first->second;
}

} // namespace

QLinearGradient LinearGradientOf(const LinearFill &fill) {
    QLinearGradient gradient(fill.start, fill.end);
    gradient.setStops(fill.gammaCorrected ? GammaStops(fill.stops) : QtStops(fill.stops, false));
    gradient.setSpread(fill.wrapMode == WrapModeTile    ? QGradient::RepeatSpread
                       : fill.wrapMode == WrapModeClamp ? QGradient::PadSpread
                                                        : QGradient::ReflectSpread);
    return gradient;
}

} // namespace platform::gdiplus
