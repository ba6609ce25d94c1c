// The matrix wrapper: affine transforms with row-vector points.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Matrix.h"

namespace graphics {

/// Owns one matrix.
class TGPMatrix : public TGPObject<platform::GpMatrix> {
public:
    TGPMatrix();
    TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy);
    /// Maps the rectangle onto the parallelogram whose first of three points is dstplg.
    TGPMatrix(const TGPRectF &rect, const TGPPointF *dstplg);
    TGPMatrix(const TGPRect &rect, const TGPPoint *dstplg);
    /// Takes over an existing matrix.
    explicit TGPMatrix(platform::GpMatrix *nativeMatrix) : TGPObject(nativeMatrix, platform::Ok) {}
    ~TGPMatrix() override;

    /// A new matrix equal to this one; nil while a failure is kept unread.
    TGPMatrix *Clone();
    Status GetElements(TMatrixArray &m);
    Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    /// The translation parts; 0 when the elements cannot be read.
    float OffsetX();
    float OffsetY();
    Status Reset();
    Status Multiply(const TGPMatrix *matrix,
                    platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status Translate(float offsetX, float offsetY,
                     platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status Scale(float scaleX, float scaleY,
                 platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status Rotate(float angle, platform::MatrixOrder order = platform::MatrixOrderPrepend);
    /// Rotation about a centre point.
    Status RotateAt(float angle, const TGPPointF &center,
                    platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status Shear(float shearX, float shearY,
                 platform::MatrixOrder order = platform::MatrixOrderPrepend);
    Status Invert();
    Status TransformPoints(TGPPointF *pts, int32_t count = 1);
    Status TransformPoints(TGPPoint *pts, int32_t count = 1);
    Status TransformVectors(TGPPointF *pts, int32_t count = 1);
    Status TransformVectors(TGPPoint *pts, int32_t count = 1);
    bool IsInvertible();
    bool IsIdentity();
    /// Returns the kept status and forgets it.
    Status GetLastStatus() { return TakeLastStatus(); }
};

} // namespace graphics
