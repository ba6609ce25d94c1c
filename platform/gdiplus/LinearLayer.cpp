// Qt blends encoded values; the platform's gamma-corrected compositing mixes light. Each
// covered pixel is mixed here by the "over" rule on linear channels, and written back through
// the target's painter in copy mode, clipped to the pixels the layer covers.

#include "platform/gdiplus/LinearLayer.h"
#include "platform/gdiplus/LinearLight.h"

#include <array>
#include <cmath>
#include <vector>

namespace platform::gdiplus {
namespace {

/// Linear light of each encoded channel value.
const std::array<double, 256> &LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[size_t(v)] = ToLinear(v);
        return t;
    }();
    return table;
}

/// `source` (premultiplied) over `destination` (straight), mixed in linear light; straight.
QRgb OverInLinearLight(QRgb source, QRgb destination) {
    const auto &linear = LinearTable();
    const QRgb s = qUnpremultiply(source);
    const double sa = qAlpha(s) / 255.0, da = qAlpha(destination) / 255.0;
    const double alpha = sa + da * (1 - sa);
    const auto channel = [&](int sc, int dc) {
        const double light = (linear[size_t(sc)] * sa + linear[size_t(dc)] * da * (1 - sa)) / alpha;
        return int(std::lround(FromLinear(light)));
    };
    return qRgba(channel(qRed(s), qRed(destination)), channel(qGreen(s), qGreen(destination)),
                 channel(qBlue(s), qBlue(destination)), int(std::lround(alpha * 255)));
}

} // namespace

LinearLayer::LinearLayer(const QSize &size) : FPixels(size, QImage::Format_ARGB32_Premultiplied) {
    FPixels.fill(Qt::transparent);
    painter.begin(&FPixels);
}

void LinearLayer::Compose(QPainter &target) {
    painter.end();
    if (!target.device() || target.device()->devType() != QInternal::Image)
        return;
    const QImage &under = *static_cast<QImage *>(target.device());
    // The covered pixels as runs, row by row: already in the banded order a region keeps.
    std::vector<QRect> runs;
    for (int y = 0; y < FPixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(FPixels.constScanLine(y));
        for (int x = 0; x < FPixels.width();) {
            if (!qAlpha(row[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < FPixels.width() && qAlpha(row[x]))
                ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion covered;
    covered.setRects(runs.data(), int(runs.size()));
    const QRect bounds = covered.boundingRect().intersected(under.rect());
    if (bounds.isEmpty())
        return;
    QImage mixed = under.copy(bounds).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bounds.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(FPixels.constScanLine(bounds.y() + y));
        auto *line = reinterpret_cast<QRgb *>(mixed.scanLine(y));
        for (int x = 0; x < bounds.width(); ++x)
            if (const QRgb s = source[bounds.x() + x]; qAlpha(s))
                line[x] = OverInLinearLight(s, line[x]);
    }
    target.save();
    target.setTransform(QTransform());
    target.setClipRegion(covered, Qt::IntersectClip);
    target.setCompositionMode(QPainter::CompositionMode_Source);
    target.drawImage(bounds.topLeft(), mixed);
    target.restore();
}

} // namespace platform::gdiplus
