#include "graphics/wrappers/GPMatrix.h"

namespace graphics {

using namespace platform;

namespace {

GpPointF *Points(TGPPointF *points) {
    return reinterpret_cast<GpPointF *>(points);
}
GpPoint *Points(TGPPoint *points) {
    return reinterpret_cast<GpPoint *>(points);
}

} // namespace

TGPMatrix::TGPMatrix() {
    lastResult = GdipCreateMatrix(&native_);
}

TGPMatrix::TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy) {
    lastResult = GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &native_);
}

TGPMatrix::TGPMatrix(const TGPRectF &rect, const TGPPointF *dstplg) {
    const GpRectF r = ToGp(rect);
    lastResult = GdipCreateMatrix3(&r, reinterpret_cast<const GpPointF *>(dstplg), &native_);
}

TGPMatrix::TGPMatrix(const TGPRect &rect, const TGPPoint *dstplg) {
    const GpRect r = ToGp(rect);
    lastResult = GdipCreateMatrix3I(&r, reinterpret_cast<const GpPoint *>(dstplg), &native_);
}

TGPMatrix::~TGPMatrix() {
    GdipDeleteMatrix(native_);
}

TGPMatrix *TGPMatrix::Clone() {
    GpMatrix *clone = nullptr;
    SetStatus(GdipCloneMatrix(native_, &clone));
    if (lastResult != Ok) {
        // An older unread failure refuses the clone; the clone that was made must not leak.
        GdipDeleteMatrix(clone);
        return nullptr;
    }
    return new TGPMatrix(clone);
}

Status TGPMatrix::GetElements(TMatrixArray &m) {
    return SetStatus(GdipGetMatrixElements(native_, m.data()));
}

Status TGPMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy) {
    return SetStatus(GdipSetMatrixElements(native_, m11, m12, m21, m22, dx, dy));
}

float TGPMatrix::OffsetX() {
    TMatrixArray m{};
    return GetElements(m) == Ok ? m[4] : 0;
}

float TGPMatrix::OffsetY() {
    TMatrixArray m{};
    return GetElements(m) == Ok ? m[5] : 0;
}

Status TGPMatrix::Reset() {
    return SetElements(1, 0, 0, 1, 0, 0);
}

Status TGPMatrix::Multiply(const TGPMatrix *matrix, MatrixOrder order) {
    return SetStatus(GdipMultiplyMatrix(native_, matrix->Native(), order));
}

Status TGPMatrix::Translate(float offsetX, float offsetY, MatrixOrder order) {
    return SetStatus(GdipTranslateMatrix(native_, offsetX, offsetY, order));
}

Status TGPMatrix::Scale(float scaleX, float scaleY, MatrixOrder order) {
    return SetStatus(GdipScaleMatrix(native_, scaleX, scaleY, order));
}

Status TGPMatrix::Rotate(float angle, MatrixOrder order) {
    return SetStatus(GdipRotateMatrix(native_, angle, order));
}

Status TGPMatrix::RotateAt(float angle, const TGPPointF &center, MatrixOrder order) {
    // Appended steps run last, prepended ones first: the outer translations swap sides.
    const float sign = order == MatrixOrderAppend ? -1.0f : 1.0f;
    Translate(sign * center.X, sign * center.Y, order);
    Rotate(angle, order);
    return Translate(-sign * center.X, -sign * center.Y, order);
}

Status TGPMatrix::Shear(float shearX, float shearY, MatrixOrder order) {
    return SetStatus(GdipShearMatrix(native_, shearX, shearY, order));
}

Status TGPMatrix::Invert() {
    return SetStatus(GdipInvertMatrix(native_));
}

Status TGPMatrix::TransformPoints(TGPPointF *pts, int32_t count) {
    return SetStatus(GdipTransformMatrixPoints(native_, Points(pts), count));
}

Status TGPMatrix::TransformPoints(TGPPoint *pts, int32_t count) {
    return SetStatus(GdipTransformMatrixPointsI(native_, Points(pts), count));
}

Status TGPMatrix::TransformVectors(TGPPointF *pts, int32_t count) {
    return SetStatus(GdipVectorTransformMatrixPoints(native_, Points(pts), count));
}

Status TGPMatrix::TransformVectors(TGPPoint *pts, int32_t count) {
    return SetStatus(GdipVectorTransformMatrixPointsI(native_, Points(pts), count));
}

bool TGPMatrix::IsInvertible() {
    BOOL result = 0;
    SetStatus(GdipIsMatrixInvertible(native_, &result));
    return result != 0;
}

bool TGPMatrix::IsIdentity() {
    BOOL result = 0;
    SetStatus(GdipIsMatrixIdentity(native_, &result));
    return result != 0;
}

} // namespace graphics
