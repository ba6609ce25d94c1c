// The outline is flattened into a fan of triangles around the centre point. Inside each
// triangle the centre's barycentric weight is exactly t, so each row is an affine run.

#include "platform/gdiplus/PathGradientRaster.h"
#include "platform/gdiplus/LinearLight.h"
#include "platform/gdiplus/PathObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::gdiplus {
namespace {

/// A straight colour as four channels a, r, g, b from 0 to 255.
using Channels = std::array<double, 4>;

Channels ToChannels(ARGB c) {
    return {double(c >> 24), double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF)};
}

Channels Mix(const Channels &a, const Channels &b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t,
            a[3] + (b[3] - a[3]) * t};
}

/// The colour channels (alpha kept) in linear light on the 0 to 255 scale, where a
/// gamma-corrected gradient mixes, and back.
Channels Linear(Channels c) {
    for (int k = 1; k < 4; ++k)
        c[k] = 255 * ToLinear(c[k]);
    return c;
}
Channels Encoded(Channels c) {
    for (int k = 1; k < 4; ++k)
        c[k] = FromLinear(c[k] / 255);
    return c;
}

QRgb ToPremultiplied(const Channels &c) {
    auto byte = [](double v) { return uint32_t(std::clamp(v + 0.5, 0.0, 255.0)); };
    return qPremultiply(qRgba(int(byte(c[1])), int(byte(c[2])), int(byte(c[3])), int(byte(c[0]))));
}

/// A colour's channels in the space the gradient mixes in.
Channels MixedSpace(const PathGradientFill &fill, ARGB c) {
    return fill.gammaCorrected ? Linear(ToChannels(c)) : ToChannels(c);
}

/// The colour at `t` of a blend whose positions rise from 0 to 1, mixed as the gradient mixes.
Channels BlendAt(const PathGradientFill &fill, double t) {
    const std::vector<GradientStop> &blend = fill.blend;
    if (t <= blend.front().position)
        return MixedSpace(fill, blend.front().color);
    for (size_t i = 1; i < blend.size(); ++i) {
        const GradientStop &a = blend[i - 1], &b = blend[i];
        if (t <= b.position) {
            const double span = b.position - a.position;
            return Mix(MixedSpace(fill, a.color), MixedSpace(fill, b.color),
                       span > 0 ? (t - a.position) / span : 1);
        }
    }
    return MixedSpace(fill, blend.back().color);
}

/// An outline vertex in device pixels with its surround colour.
struct Vertex {
    QPointF point;
    Channels color;
};

/// Flattens the outline after `toDevice`; curve points take colours between their segment's
/// end points.
std::vector<std::vector<Vertex>> FlattenOutline(const PathGradientFill &fill,
                                                const QTransform &toDevice) {
    const QPainterPath &path = fill.outline;
    auto colorOf = [&](int index) {
        const auto &colors = fill.surroundColors;
        return MixedSpace(fill, colors[std::min<size_t>(size_t(index), colors.size() - 1)]);
    };
    std::vector<std::vector<Vertex>> figures;
    int pointIndex = -1;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = toDevice.map(QPointF(e));
        if (e.isMoveTo()) {
            start = e;
            figures.emplace_back();
            figures.back().push_back({p, colorOf(++pointIndex)});
        } else if (IsClosingLine(path, i, start)) {
            continue;
        } else if (e.isLineTo()) {
            figures.back().push_back({p, colorOf(++pointIndex)});
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF p0 = figures.back().back().point;
            const QPointF c2 = toDevice.map(QPointF(path.elementAt(i + 1)));
            const QPointF p3 = toDevice.map(QPointF(path.elementAt(i + 2)));
            const Channels from = figures.back().back().color, to = colorOf(pointIndex + 3);
            constexpr int steps = 16;
            for (int s = 1; s <= steps; ++s) {
                const double t = double(s) / steps, u = 1 - t;
                const QPointF q =
                    u * u * u * p0 + 3 * u * u * t * p + 3 * u * t * t * c2 + t * t * t * p3;
                figures.back().push_back({q, Mix(from, to, t)});
            }
            pointIndex += 3;
            i += 2;
        }
    }
    return figures;
}

double Cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

/// Paints one triangle of the fan: centre c, outline edge from v0 to v1.
void PaintTriangle(QImage &image, const QRect &area, const PathGradientFill &fill, QPointF c,
                   const Vertex &v0, const Vertex &v1, const Channels &centerColor) {
    const QPointF e0 = v0.point - c, e1 = v1.point - c;
    const double det = Cross(e0, e1);
    if (!std::isfinite(det) || std::abs(det) < 1e-12)
        return;
    const double minY = std::min({c.y(), v0.point.y(), v1.point.y()});
    const double maxY = std::max({c.y(), v0.point.y(), v1.point.y()});
    const int top = std::max(area.top(), int(std::ceil(minY)));
    const int bottom = std::min(area.bottom(), int(std::floor(maxY)));
    const QPointF corners[3] = {c, v0.point, v1.point};
    for (int y = top; y <= bottom; ++y) {
        // The row's span inside the triangle.
        double left = INFINITY, right = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const QPointF a = corners[k], b = corners[(k + 1) % 3];
            if ((a.y() - y) * (b.y() - y) > 0 || a.y() == b.y()) {
                if (a.y() == y && b.y() == y) {
                    left = std::min({left, a.x(), b.x()});
                    right = std::max({right, a.x(), b.x()});
                }
                continue;
            }
            const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int x0 = std::max(area.left(), int(std::ceil(left - 1e-9)));
        const int x1 = std::min(area.right(), int(std::floor(right + 1e-9)));
        if (x0 > x1)
            continue;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y - area.top()));
        // The weights are affine along the row: start at x0 and step per pixel.
        const QPointF d0(x0 - c.x(), y - c.y());
        double a = Cross(d0, e1) / det, b = Cross(e0, d0) / det;
        const double stepA = e1.y() / det, stepB = -e0.y() / det;
        for (int x = x0; x <= x1; ++x, a += stepA, b += stepB) {
            const double s = std::clamp(a + b, 0.0, 1.0); // 0 at the centre, 1 on the outline
            double t = 1 - s;
            if (fill.focusX > 0 || fill.focusY > 0) {
                const QPointF d(x - c.x(), y - c.y());
                const double len = std::hypot(d.x(), d.y());
                const double focus =
                    len > 0 ? std::hypot(fill.focusX * d.x(), fill.focusY * d.y()) / len : 1;
                t = s <= focus ? 1 : (1 - s) / (1 - focus);
            }
            Channels color;
            if (!fill.blend.empty()) {
                color = BlendAt(fill, t);
            } else {
                const Channels edge = a + b > 0 ? Mix(v0.color, v1.color, b / (a + b)) : v0.color;
                color = Mix(edge, centerColor, t);
            }
            if (fill.gammaCorrected)
                color = Encoded(color);
            line[x - area.left()] = ToPremultiplied(color);
        }
    }
}

} // namespace

QImage RenderPathGradient(const PathGradientFill &fill, const QTransform &toDevice,
                          const QRect &area) {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (area.isEmpty())
        return image;
    const QPointF center = toDevice.map(fill.center);
    const Channels centerColor = MixedSpace(fill, fill.centerColor);
    for (const std::vector<Vertex> &figure : FlattenOutline(fill, toDevice))
        for (size_t i = 0; i < figure.size(); ++i)
            PaintTriangle(image, area, fill, center, figure[i], figure[(i + 1) % figure.size()],
                          centerColor);
    return image;
}

} // namespace platform::gdiplus
