// Qt blends encoded values; the platform's gamma-corrected compositing mixes light. Each
// covered pixel is mixed here by the "over" rule on linear channels, and written back through
// the target's painter in copy mode, a band of rows at a time, with the pixels the layer does
// not cover copied back unchanged.

#include "platform/gdiplus/LinearLayer.h"
#include "platform/gdiplus/LinearLight.h"

#include <algorithm>
#include <array>
#include <cmath>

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

/// The bounding box of the pixels of `pixels` inside `area` that are not wholly transparent.
QRect CoveredBounds(const QImage &pixels, const QRect &area) {
    int left = area.right() + 1, right = area.left() - 1, top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        bool any = false;
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(row[x])) {
                any = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (any) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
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
    const QRect area = FPixels.rect().intersected(under.rect());
    // A few rows at a time, so the copy of the target held meanwhile stays small however large
    // the shape; the target's painter keeps its clip.
    constexpr int bandRows = 32;
    target.save();
    target.setTransform(QTransform());
    target.setCompositionMode(QPainter::CompositionMode_Source);
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const QRect band = CoveredBounds(
            FPixels, area.intersected(QRect(area.left(), top, area.width(), bandRows)));
        if (band.isEmpty())
            continue;
        // Pixels the layer left transparent go back as they were read.
        QImage mixed = under.copy(band).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < band.height(); ++y) {
            const auto *source =
                reinterpret_cast<const QRgb *>(FPixels.constScanLine(band.y() + y)) + band.x();
            auto *line = reinterpret_cast<QRgb *>(mixed.scanLine(y));
            for (int x = 0; x < band.width(); ++x)
                if (const QRgb s = source[x]; qAlpha(s))
                    line[x] = qPremultiply(OverInLinearLight(s, qUnpremultiply(line[x])));
        }
        target.save();
        target.setClipRect(band, Qt::IntersectClip);
        target.drawImage(band.topLeft(), mixed);
        target.restore();
    }
    target.restore();
}

} // namespace platform::gdiplus
