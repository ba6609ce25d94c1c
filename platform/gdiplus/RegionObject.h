#pragma once
// The object behind a region handle (shapes in world units combined in order) and the aliased
// rasterisation of shapes and regions into device pixels. Internal.

#include "platform/gdiplus/Types.h"

#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <vector>

namespace platform::gdiplus {

/// One operand combined into a region: a shape, or another region when `nested` is set. The
/// first step replaces.
struct RegionStep {
    CombineMode mode;
    QPainterPath shape;
    std::shared_ptr<const GpRegion> nested;
};

/// Whether `mode` is one of the six combine modes.
inline bool ValidCombineMode(CombineMode mode) {
    return mode >= CombineModeReplace && mode <= CombineModeComplement;
}

/// Device pixel centres sit at whole coordinates, Qt's half a pixel further. Qt's aliased
/// rasteriser samples a little before its centres, so aliased drawing shifts a little less,
/// keeping shapes on whole coordinates inclusive at their top-left and exclusive at their
/// bottom-right. Anti-aliased drawing stays a hair short of the half pixel too: edges exactly
/// on Qt's pixel boundaries send its stroker down a path several times slower.
inline QTransform PixelCentreShift(bool antiAliased) {
    const double shift = antiAliased ? 0.5 - 1.0 / 1024 : 0.5 - 1.0 / 64;
    return QTransform::fromTranslate(shift, shift);
}

inline bool Minus(bool a, bool b) {
    return a && !b;
}
inline QRegion Minus(const QRegion &a, const QRegion &b) {
    return a.subtracted(b);
}

/// `current` combined with `operand` (pixel sets or point memberships).
template <class Set> Set Combined(const Set &current, const Set &operand, CombineMode mode) {
    switch (mode) {
    case CombineModeIntersect:
        return current & operand;
    case CombineModeUnion:
        return current | operand;
    case CombineModeXor:
        return current ^ operand;
    case CombineModeExclude:
        return Minus(current, operand);
    case CombineModeComplement:
        return Minus(operand, current);
    default:
        return operand;
    }
}

/// The device pixels within `bounds` whose centres lie inside `shape` mapped by `toDevice`,
/// as aliased filling would paint them.
QRegion RasterizedShape(const QPainterPath &shape, const QTransform &toDevice, const QRect &bounds);

} // namespace platform::gdiplus

struct platform::GpRegion {
    std::vector<gdiplus::RegionStep> steps;

    /// The region's device pixels within `bounds`.
    QRegion Rasterized(const QTransform &toDevice, const QRect &bounds) const;
    /// Whether a world point lies in the region.
    bool Contains(QPointF point) const;
};
