#pragma once
// Affine matrices with row-vector points (p' = p * M): m11, m12, m21, m22, dx, dy.

#include "platform/gdiplus/Types.h"

namespace platform {

// Creation: identity, from elements, or mapping a rectangle onto the parallelogram of three
// points (top-left, top-right, bottom-left).
Status GdipCreateMatrix(GpMatrix **matrix);
Status GdipCreateMatrix2(float m11, float m12, float m21, float m22, float dx, float dy,
                         GpMatrix **matrix);
Status GdipCreateMatrix3(const GpRectF *rect, const GpPointF *dstplg, GpMatrix **matrix);
Status GdipCreateMatrix3I(const GpRect *rect, const GpPoint *dstplg, GpMatrix **matrix);
Status GdipCloneMatrix(GpMatrix *matrix, GpMatrix **cloneMatrix);
Status GdipDeleteMatrix(GpMatrix *matrix);

// Elements: six floats m11, m12, m21, m22, dx, dy.
Status GdipGetMatrixElements(const GpMatrix *matrix, float *matrixOut);
Status GdipSetMatrixElements(GpMatrix *matrix, float m11, float m12, float m21, float m22, float dx,
                             float dy);

// Operations; prepend applies the new transform first, append last. Rotation is clockwise on
// screen. A singular matrix does not invert (InvalidParameter).
Status GdipMultiplyMatrix(GpMatrix *matrix, GpMatrix *matrix2, MatrixOrder order);
Status GdipTranslateMatrix(GpMatrix *matrix, float offsetX, float offsetY, MatrixOrder order);
Status GdipScaleMatrix(GpMatrix *matrix, float scaleX, float scaleY, MatrixOrder order);
Status GdipRotateMatrix(GpMatrix *matrix, float angle, MatrixOrder order);
Status GdipShearMatrix(GpMatrix *matrix, float shearX, float shearY, MatrixOrder order);
Status GdipInvertMatrix(GpMatrix *matrix);

// Applying: points with translation, vectors without; whole-unit forms round to nearest.
Status GdipTransformMatrixPoints(GpMatrix *matrix, GpPointF *pts, int count);
Status GdipTransformMatrixPointsI(GpMatrix *matrix, GpPoint *pts, int count);
Status GdipVectorTransformMatrixPoints(GpMatrix *matrix, GpPointF *pts, int count);
Status GdipVectorTransformMatrixPointsI(GpMatrix *matrix, GpPoint *pts, int count);

// Tests.
Status GdipIsMatrixInvertible(const GpMatrix *matrix, BOOL *result);
Status GdipIsMatrixIdentity(const GpMatrix *matrix, BOOL *result);

} // namespace platform
