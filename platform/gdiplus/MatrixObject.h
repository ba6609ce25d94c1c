#pragma once
// The object behind a matrix handle, and the rules that combine transforms. Internal.

#include "platform/gdiplus/Types.h"

#include <QTransform>

struct platform::GpMatrix {
    QTransform transform;
};

namespace platform::gdiplus {

/// Whether `order` is one of the two matrix orders.
inline bool ValidOrder(MatrixOrder order) {
    return order == MatrixOrderPrepend || order == MatrixOrderAppend;
}

/// Applies `step` before (prepend) or after (append) `target`.
inline void Combine(QTransform &target, const QTransform &step, MatrixOrder order) {
    target = order == MatrixOrderPrepend ? step * target : target * step;
}

/// A clockwise rotation on screen by `degrees`.
QTransform Rotation(double degrees);

} // namespace platform::gdiplus
