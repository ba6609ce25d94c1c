#include "graphics/wrappers/GPBrushes.h"

#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPImageAttributes.h"
#include "graphics/wrappers/GPPath.h"

namespace graphics {

using namespace platform;

TGPBrush::~TGPBrush() {
    GdipDeleteBrush(native_);
}

TGPSolidBrush::TGPSolidBrush(ARGB color) : TGPBrush(Ok) {
    lastResult = GdipCreateSolidFill(color, &native_);
}

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor) : TGPBrush(Ok) {
    lastResult = GdipCreateHatchBrush(hatchStyle, foreColor, backColor, &native_);
}

HatchStyle TGPHatchBrush::GetHatchStyle() {
    HatchStyle style = HatchStyleHorizontal;
    SetStatus(GdipGetHatchStyle(native_, &style));
    return style;
}

Status TGPHatchBrush::GetForegroundColor(ARGB &color) {
    return SetStatus(GdipGetHatchForegroundColor(native_, &color));
}

Status TGPHatchBrush::GetBackgroundColor(ARGB &color) {
    return SetStatus(GdipGetHatchBackgroundColor(native_, &color));
}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, WrapMode wrapMode) : TGPBrush(Ok) {
    lastResult = GdipCreateTexture(image->Native(), wrapMode, &native_);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, WrapMode wrapMode, const TGPRectF &r)
    : TGPTextureBrush(image, wrapMode, r.X, r.Y, r.Width, r.Height) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, WrapMode wrapMode, float dstX, float dstY,
                                 float dstWidth, float dstHeight)
    : TGPBrush(Ok) {
    lastResult =
        GdipCreateTexture2(image->Native(), wrapMode, dstX, dstY, dstWidth, dstHeight, &native_);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, WrapMode wrapMode, const TGPRect &r)
    : TGPTextureBrush(image, wrapMode, r.X, r.Y, r.Width, r.Height) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, WrapMode wrapMode, int32_t dstX,
                                 int32_t dstY, int32_t dstWidth, int32_t dstHeight)
    : TGPBrush(Ok) {
    lastResult =
        GdipCreateTexture2I(image->Native(), wrapMode, dstX, dstY, dstWidth, dstHeight, &native_);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, const TGPRectF &r,
                                 const TGPImageAttributes *imageAttributes)
    : TGPBrush(Ok) {
    lastResult = GdipCreateTextureIA(image->Native(), NativeOf(imageAttributes), r.X, r.Y, r.Width,
                                     r.Height, &native_);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage *image, const TGPRect &r,
                                 const TGPImageAttributes *imageAttributes)
    : TGPBrush(Ok) {
    lastResult = GdipCreateTextureIAI(image->Native(), NativeOf(imageAttributes), r.X, r.Y, r.Width,
                                      r.Height, &native_);
}

Status TGPTextureBrush::ResetTransform() {
    return SetStatus(GdipResetTextureTransform(native_));
}

Status TGPTextureBrush::TranslateTransform(float dx, float dy, MatrixOrder order) {
    return SetStatus(GdipTranslateTextureTransform(native_, dx, dy, order));
}

Status TGPTextureBrush::ScaleTransform(float sx, float sy, MatrixOrder order) {
    return SetStatus(GdipScaleTextureTransform(native_, sx, sy, order));
}

Status TGPTextureBrush::RotateTransform(float angle, MatrixOrder order) {
    return SetStatus(GdipRotateTextureTransform(native_, angle, order));
}

Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode) {
    return SetStatus(GdipSetTextureWrapMode(native_, wrapMode));
}

WrapMode TGPTextureBrush::GetWrapMode() {
    WrapMode wrapMode = WrapModeTile;
    SetStatus(GdipGetTextureWrapMode(native_, &wrapMode));
    return wrapMode;
}

TGPImage *TGPTextureBrush::GetImage() {
    GpImage *image = nullptr;
    SetStatus(GdipGetTextureImage(native_, &image));
    return new TGPImage(image, lastResult);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF &point1, const TGPPointF &point2,
                                               ARGB color1, ARGB color2)
    : TGPBrush(Ok) {
    const GpPointF p1{point1.X, point1.Y}, p2{point2.X, point2.Y};
    lastResult = GdipCreateLineBrush(&p1, &p2, color1, color2, WrapModeTile, &native_);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint &point1, const TGPPoint &point2,
                                               ARGB color1, ARGB color2)
    : TGPBrush(Ok) {
    const GpPoint p1{point1.X, point1.Y}, p2{point2.X, point2.Y};
    lastResult = GdipCreateLineBrushI(&p1, &p2, color1, color2, WrapModeTile, &native_);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF &rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPBrush(Ok) {
    const GpRectF r = ToGp(rect);
    lastResult = GdipCreateLineBrushFromRect(&r, color1, color2, mode, WrapModeTile, &native_);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect &rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPBrush(Ok) {
    const GpRect r = ToGp(rect);
    lastResult = GdipCreateLineBrushFromRectI(&r, color1, color2, mode, WrapModeTile, &native_);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF &rect, ARGB color1, ARGB color2,
                                               float angle, bool isAngleScalable)
    : TGPBrush(Ok) {
    const GpRectF r = ToGp(rect);
    lastResult = GdipCreateLineBrushFromRectWithAngle(&r, color1, color2, angle, isAngleScalable,
                                                      WrapModeTile, &native_);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect &rect, ARGB color1, ARGB color2,
                                               float angle, bool isAngleScalable)
    : TGPBrush(Ok) {
    const GpRect r = ToGp(rect);
    lastResult = GdipCreateLineBrushFromRectWithAngleI(&r, color1, color2, angle, isAngleScalable,
                                                       WrapModeTile, &native_);
}

Status TGPLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
    return SetStatus(GdipSetLineGammaCorrection(native_, useGammaCorrection));
}

Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB *presetColors,
                                                      const float *blendPositions, int32_t count) {
    if (count <= 0)
        return SetStatus(InvalidParameter);
    return SetStatus(GdipSetLinePresetBlend(native_, presetColors, blendPositions, count));
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath *path) : TGPBrush(Ok) {
    lastResult = GdipCreatePathGradientFromPath(path->Native(), &native_);
}

Status TGPPathGradientBrush::SetInterpolationColors(const ARGB *presetColors,
                                                    const float *blendPositions, int32_t count) {
    if (count <= 0 || !presetColors)
        return SetStatus(InvalidParameter);
    return SetStatus(GdipSetPathGradientPresetBlend(native_, presetColors, blendPositions, count));
}

Status TGPPathGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
    return SetStatus(GdipSetPathGradientGammaCorrection(native_, useGammaCorrection));
}

Status TGPPathGradientBrush::SetWrapMode(WrapMode wrapMode) {
    return SetStatus(GdipSetPathGradientWrapMode(native_, wrapMode));
}

Status TGPPathGradientBrush::GetCenterColor(ARGB &color) {
    SetStatus(GdipGetPathGradientCenterColor(native_, &color));
    return lastResult;
}

Status TGPPathGradientBrush::SetCenterColor(ARGB color) {
    SetStatus(GdipSetPathGradientCenterColor(native_, color));
    return lastResult;
}

int32_t TGPPathGradientBrush::GetPointCount() {
    int count = 0;
    SetStatus(GdipGetPathGradientPointCount(native_, &count));
    return count;
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF &point) {
    GpPointF p{};
    const Status status = SetStatus(GdipGetPathGradientCenterPoint(native_, &p));
    point = {p.X, p.Y};
    return status;
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPoint &point) {
    GpPoint p{};
    const Status status = SetStatus(GdipGetPathGradientCenterPointI(native_, &p));
    point = {p.X, p.Y};
    return status;
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF &point) {
    const GpPointF p{point.X, point.Y};
    return SetStatus(GdipSetPathGradientCenterPoint(native_, &p));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint &point) {
    const GpPoint p{point.X, point.Y};
    return SetStatus(GdipSetPathGradientCenterPointI(native_, &p));
}

Status TGPPathGradientBrush::GetSurroundColors(ARGB *colors, int32_t &count) {
    if (!colors)
        return SetStatus(InvalidParameter);
    int n = 0;
    SetStatus(GdipGetPathGradientSurroundColorCount(native_, &n));
    if (lastResult != Ok)
        return lastResult;
    if (count < n || n <= 0)
        return SetStatus(InsufficientBuffer);
    SetStatus(GdipGetPathGradientSurroundColorsWithCount(native_, colors, &n));
    if (lastResult == Ok)
        count = n;
    return lastResult;
}

Status TGPPathGradientBrush::SetSurroundColors(const ARGB *colors, int32_t &count) {
    if (!colors)
        return SetStatus(InvalidParameter);
    const int32_t n = GetPointCount();
    if (n < count || n <= 0)
        return SetStatus(InvalidParameter);
    int taken = count;
    SetStatus(GdipSetPathGradientSurroundColorsWithCount(native_, colors, &taken));
    if (lastResult == Ok)
        count = taken;
    return lastResult;
}

} // namespace graphics
