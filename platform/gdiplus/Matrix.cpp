// Matrices over QTransform, which shares the row-vector convention.

#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/MatrixObject.h"

#include <cmath>
#include <numbers>
#include <type_traits>

namespace platform {
using gdiplus::Call;
using gdiplus::Combine;
using gdiplus::ValidOrder;

QTransform gdiplus::Rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    return QTransform(c, s, -s, c, 0, 0);
}

namespace {

Status Make(const QTransform &transform, GpMatrix **matrix) {
    if (!matrix)
        return InvalidParameter;
    *matrix = new GpMatrix{transform};
    return Ok;
}

/// The transform taking the rectangle's corners to the parallelogram's points.
Status MakeFromParallelogram(double x, double y, double w, double h, const GpPointF *dst,
                             GpMatrix **matrix) {
    if (!dst || !matrix || w == 0 || h == 0)
        return InvalidParameter;
    const double m11 = (dst[1].X - dst[0].X) / w, m12 = (dst[1].Y - dst[0].Y) / w;
    const double m21 = (dst[2].X - dst[0].X) / h, m22 = (dst[2].Y - dst[0].Y) / h;
    return Make(
        QTransform(m11, m12, m21, m22, dst[0].X - m11 * x - m21 * y, dst[0].Y - m12 * x - m22 * y),
        matrix);
}

/// Applies `map` to every point; whole-unit points are rounded to nearest.
template <class Point, class Map>
Status MapPoints(GpMatrix *matrix, Point *pts, int count, Map map) {
    return Call([&] {
        if (!matrix || !pts || count <= 0)
            return InvalidParameter;
        for (int i = 0; i < count; ++i) {
            const QPointF p = map(matrix->transform, QPointF(pts[i].X, pts[i].Y));
            if constexpr (std::is_same_v<Point, GpPoint>)
                pts[i] = {int(std::lround(p.x())), int(std::lround(p.y()))};
            else
                pts[i] = {float(p.x()), float(p.y())};
        }
        return Ok;
    });
}

QPointF MapPoint(const QTransform &t, QPointF p) {
    return t.map(p);
}
QPointF MapVector(const QTransform &t, QPointF p) {
    return QPointF(t.m11() * p.x() + t.m21() * p.y(), t.m12() * p.x() + t.m22() * p.y());
}

/// Combines a step into the matrix after checking the handle and order.
Status Apply(GpMatrix *matrix, const QTransform &step, MatrixOrder order) {
    return Call([&] {
        if (!matrix || !ValidOrder(order))
            return InvalidParameter;
        Combine(matrix->transform, step, order);
        return Ok;
    });
}

} // namespace

Status GdipCreateMatrix(GpMatrix **matrix) {
    return Call([&] { return Make(QTransform(), matrix); });
}

Status GdipCreateMatrix2(float m11, float m12, float m21, float m22, float dx, float dy,
                         GpMatrix **matrix) {
    return Call([&] { return Make(QTransform(m11, m12, m21, m22, dx, dy), matrix); });
}

Status GdipCreateMatrix3(const GpRectF *rect, const GpPointF *dstplg, GpMatrix **matrix) {
    return Call([&] {
        if (!rect)
            return InvalidParameter;
        return MakeFromParallelogram(rect->X, rect->Y, rect->Width, rect->Height, dstplg, matrix);
    });
}

Status GdipCreateMatrix3I(const GpRect *rect, const GpPoint *dstplg, GpMatrix **matrix) {
    return Call([&] {
        if (!rect || !dstplg)
            return InvalidParameter;
        const GpPointF points[3] = {{float(dstplg[0].X), float(dstplg[0].Y)},
                                    {float(dstplg[1].X), float(dstplg[1].Y)},
                                    {float(dstplg[2].X), float(dstplg[2].Y)}};
        return MakeFromParallelogram(rect->X, rect->Y, rect->Width, rect->Height, points, matrix);
    });
}

Status GdipCloneMatrix(GpMatrix *matrix, GpMatrix **cloneMatrix) {
    return Call([&] { return matrix ? Make(matrix->transform, cloneMatrix) : InvalidParameter; });
}

Status GdipDeleteMatrix(GpMatrix *matrix) {
    return Call([&] {
        if (!matrix)
            return InvalidParameter;
        delete matrix;
        return Ok;
    });
}

Status GdipGetMatrixElements(const GpMatrix *matrix, float *matrixOut) {
    return Call([&] {
        if (!matrix || !matrixOut)
            return InvalidParameter;
        const QTransform &t = matrix->transform;
        const double elements[6] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
        for (int i = 0; i < 6; ++i)
            matrixOut[i] = float(elements[i]);
        return Ok;
    });
}

Status GdipSetMatrixElements(GpMatrix *matrix, float m11, float m12, float m21, float m22, float dx,
                             float dy) {
    return Call([&] {
        if (!matrix)
            return InvalidParameter;
        matrix->transform = QTransform(m11, m12, m21, m22, dx, dy);
        return Ok;
    });
}

Status GdipMultiplyMatrix(GpMatrix *matrix, GpMatrix *matrix2, MatrixOrder order) {
    if (!matrix2)
        return Call([] { return InvalidParameter; });
    return Apply(matrix, matrix2->transform, order);
}

Status GdipTranslateMatrix(GpMatrix *matrix, float offsetX, float offsetY, MatrixOrder order) {
    return Apply(matrix, QTransform::fromTranslate(offsetX, offsetY), order);
}

Status GdipScaleMatrix(GpMatrix *matrix, float scaleX, float scaleY, MatrixOrder order) {
    return Apply(matrix, QTransform::fromScale(scaleX, scaleY), order);
}

Status GdipRotateMatrix(GpMatrix *matrix, float angle, MatrixOrder order) {
    return Apply(matrix, gdiplus::Rotation(angle), order);
}

Status GdipShearMatrix(GpMatrix *matrix, float shearX, float shearY, MatrixOrder order) {
    return Apply(matrix, QTransform(1, shearY, shearX, 1, 0, 0), order);
}

Status GdipInvertMatrix(GpMatrix *matrix) {
    return Call([&] {
        if (!matrix)
            return InvalidParameter;
        bool invertible = false;
        const QTransform inverse = matrix->transform.inverted(&invertible);
        if (!invertible || !std::isfinite(inverse.m11() + inverse.m12() + inverse.m21() +
                                          inverse.m22() + inverse.dx() + inverse.dy()))
            return InvalidParameter;
        matrix->transform = inverse;
        return Ok;
    });
}

Status GdipTransformMatrixPoints(GpMatrix *matrix, GpPointF *pts, int count) {
    return MapPoints(matrix, pts, count, MapPoint);
}

Status GdipTransformMatrixPointsI(GpMatrix *matrix, GpPoint *pts, int count) {
    return MapPoints(matrix, pts, count, MapPoint);
}

Status GdipVectorTransformMatrixPoints(GpMatrix *matrix, GpPointF *pts, int count) {
    return MapPoints(matrix, pts, count, MapVector);
}

Status GdipVectorTransformMatrixPointsI(GpMatrix *matrix, GpPoint *pts, int count) {
    return MapPoints(matrix, pts, count, MapVector);
}

Status GdipIsMatrixInvertible(const GpMatrix *matrix, BOOL *result) {
    return Call([&] {
        if (!matrix || !result)
            return InvalidParameter;
        *result = matrix->transform.isInvertible() ? 1 : 0;
        return Ok;
    });
}

Status GdipIsMatrixIdentity(const GpMatrix *matrix, BOOL *result) {
    return Call([&] {
        if (!matrix || !result)
            return InvalidParameter;
        *result = matrix->transform.isIdentity() ? 1 : 0;
        return Ok;
    });
}

} // namespace platform
