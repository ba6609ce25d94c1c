#include "graphics/surface/GPGraphics.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/wrappers/GPBrushes.h"
#include "graphics/wrappers/GPFont.h"
#include "graphics/wrappers/GPImage.h"
#include "graphics/wrappers/GPImageAttributes.h"
#include "graphics/wrappers/GPMatrix.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"
#include "graphics/wrappers/GPRegion.h"
#include "graphics/wrappers/GPStringFormat.h"

namespace graphics {

using namespace platform;

namespace {

const GpPointF *Points(const TGPPointF *points) {
    return reinterpret_cast<const GpPointF *>(points);
}
const GpPoint *Points(const TGPPoint *points) {
    return reinterpret_cast<const GpPoint *>(points);
}

// A caller's length never reaches past its string; -1 (to the terminator) stays.
int32_t ClampedLength(const std::u16string &text, int32_t length) {
    return length > int32_t(text.size()) ? int32_t(text.size()) : length;
}

} // namespace

TGPGraphics::TGPGraphics(HDC hdc) {
    lastResult = GdipCreateFromHDC(hdc, &native_);
}

TGPGraphics::TGPGraphics(const TGPImage *image) {
    if (image)
        lastResult = GdipGetImageGraphicsContext(image->Native(), &native_);
}

TGPGraphics::~TGPGraphics() {
    GdipDeleteGraphics(native_);
}

TGPGraphics *TGPGraphics::FromImage(const TGPImage *image) {
    return new TGPGraphics(image);
}

void TGPGraphics::Flush(FlushIntention intention) {
    GdipFlush(native_, intention);
}

Status TGPGraphics::Clear(ARGB color) {
    return SetStatus(GdipGraphicsClear(native_, color));
}

Status TGPGraphics::SetTransform(const TGPMatrix *matrix) {
    return SetStatus(GdipSetWorldTransform(native_, matrix->Native()));
}

Status TGPGraphics::ResetTransform() {
    return SetStatus(GdipResetWorldTransform(native_));
}

HDC TGPGraphics::GetHDC() {
    HDC hdc = nullptr;
    SetStatus(GdipGetDC(native_, &hdc));
    return hdc;
}

Status TGPGraphics::ReleaseHDC(HDC hdc) {
    return SetStatus(GdipReleaseDC(native_, hdc));
}

Status TGPGraphics::SetCompositingQuality(int32_t compositingQuality) {
    return SetStatus(GdipSetCompositingQuality(native_, compositingQuality));
}

int32_t TGPGraphics::GetCompositingQuality() {
    int quality = CompositingQualityInvalid;
    SetStatus(GdipGetCompositingQuality(native_, &quality));
    return quality;
}

Status TGPGraphics::SetSmoothingMode(int32_t smoothingMode) {
    return SetStatus(GdipSetSmoothingMode(native_, smoothingMode));
}

int32_t TGPGraphics::GetSmoothingMode() {
    int mode = SmoothingModeInvalid;
    SetStatus(GdipGetSmoothingMode(native_, &mode));
    return mode;
}

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint newMode) {
    return SetStatus(GdipSetTextRenderingHint(native_, newMode));
}

TextRenderingHint TGPGraphics::GetTextRenderingHint() {
    TextRenderingHint hint = TextRenderingHintSystemDefault;
    SetStatus(GdipGetTextRenderingHint(native_, &hint));
    return hint;
}

Status TGPGraphics::DrawPath(const TGPPen *pen, const TGPGraphicsPath *path) {
    return SetStatus(GdipDrawPath(native_, NativeOf(pen), NativeOf(path)));
}

Status TGPGraphics::FillPath(const TGPBrush *brush, const TGPGraphicsPath *path) {
    return SetStatus(GdipFillPath(native_, brush->Native(), path->Native()));
}

Status TGPGraphics::FillRectangle(const TGPBrush *brush, const TGPRectF &rect) {
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillRectangle(const TGPBrush *brush, float x, float y, float width,
                                  float height) {
    return SetStatus(GdipFillRectangle(native_, brush->Native(), x, y, width, height));
}

Status TGPGraphics::DrawRectangle(const TGPPen *pen, const TGPRectF &rect) {
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawRectangle(const TGPPen *pen, float x, float y, float width, float height) {
    return SetStatus(GdipDrawRectangle(native_, pen->Native(), x, y, width, height));
}

Status TGPGraphics::DrawLine(const TGPPen *pen, float x1, float y1, float x2, float y2) {
    return SetStatus(GdipDrawLine(native_, pen->Native(), x1, y1, x2, y2));
}

Status TGPGraphics::DrawArc(const TGPPen *pen, const TGPRectF &rect, float startAngle,
                            float sweepAngle) {
    return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawArc(const TGPPen *pen, float x, float y, float width, float height,
                            float startAngle, float sweepAngle) {
    return SetStatus(
        GdipDrawArc(native_, pen->Native(), x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphics::DrawEllipse(const TGPPen *pen, const TGPRectF &rect) {
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen *pen, float x, float y, float width, float height) {
    return SetStatus(GdipDrawEllipse(native_, pen->Native(), x, y, width, height));
}

Status TGPGraphics::DrawEllipse(const TGPPen *pen, const TGPRect &rect) {
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen *pen, int32_t x, int32_t y, int32_t width,
                                int32_t height) {
    return SetStatus(GdipDrawEllipseI(native_, pen->Native(), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush *brush, const TGPRectF &rect) {
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush *brush, float x, float y, float width,
                                float height) {
    return SetStatus(GdipFillEllipse(native_, brush->Native(), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush *brush, const TGPRect &rect) {
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush *brush, int32_t x, int32_t y, int32_t width,
                                int32_t height) {
    return SetStatus(GdipFillEllipseI(native_, brush->Native(), x, y, width, height));
}

Status TGPGraphics::FillPolygon(const TGPBrush *brush, const TGPPointF *points, int32_t count,
                                FillMode fillMode) {
    return SetStatus(GdipFillPolygon(native_, brush->Native(), Points(points), count, fillMode));
}

Status TGPGraphics::FillPolygon(const TGPBrush *brush, const TGPPoint *points, int32_t count,
                                FillMode fillMode) {
    return SetStatus(GdipFillPolygonI(native_, brush->Native(), Points(points), count, fillMode));
}

Status TGPGraphics::DrawImage(const TGPImage *image, int32_t x, int32_t y) {
    return SetStatus(GdipDrawImageI(native_, NativeOf(image), x, y));
}

Status TGPGraphics::DrawImage(const TGPImage *image, const TGPRectF &rect) {
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawImage(const TGPImage *image, float x, float y, float width, float height) {
    return SetStatus(GdipDrawImageRect(native_, NativeOf(image), x, y, width, height));
}

Status TGPGraphics::DrawImage(const TGPImage *image, const TGPRectF &destRect, float srcx,
                              float srcy, float srcwidth, float srcheight, Unit srcUnit,
                              const TGPImageAttributes *imageAttributes, DrawImageAbort callback,
                              void *callbackData) {
    return SetStatus(GdipDrawImageRectRect(
        native_, NativeOf(image), destRect.X, destRect.Y, destRect.Width, destRect.Height, srcx,
        srcy, srcwidth, srcheight, srcUnit, NativeOf(imageAttributes), callback, callbackData));
}

Status TGPGraphics::DrawImageRect(const TGPImage *image, int32_t x, int32_t y, int32_t w,
                                  int32_t h) {
    return SetStatus(
        GdipDrawImageRect(native_, NativeOf(image), float(x), float(y), float(w), float(h)));
}

Status TGPGraphics::DrawImageRect(const TGPImage *image, const TGPRectF &ARect) {
    return DrawImageRect(image, Round(ARect.X), Round(ARect.Y), Round(ARect.Width),
                         Round(ARect.Height));
}

Status TGPGraphics::SetClip(const TGPRegion *region, CombineMode combineMode) {
    return SetStatus(GdipSetClipRegion(native_, region->Native(), combineMode));
}

Status TGPGraphics::SetClip(const TGPGraphicsPath *path, CombineMode combineMode) {
    return SetStatus(GdipSetClipPath(native_, path->Native(), combineMode));
}

Status TGPGraphics::ExcludeClip(const TGPRectF &rect) {
    return SetStatus(
        GdipSetClipRect(native_, rect.X, rect.Y, rect.Width, rect.Height, CombineModeExclude));
}

Status TGPGraphics::ExcludeClip(const TGPRegion *region) {
    return SetClip(region, CombineModeExclude);
}

Status TGPGraphics::ResetClip() {
    return SetStatus(GdipResetClip(native_));
}

Status TGPGraphics::MeasureString(const std::u16string &string_, int32_t length,
                                  const TGPFont *font, const TGPRectF &layoutRect,
                                  const TGPStringFormat *stringFormat, TGPRectF &boundingBox,
                                  int32_t *codepointsFitted, int32_t *linesFilled) {
    const GpRectF layout = ToGp(layoutRect);
    GpRectF box{};
    const Status status = SetStatus(
        GdipMeasureString(native_, string_.c_str(), ClampedLength(string_, length), NativeOf(font),
                          &layout, NativeOf(stringFormat), &box, codepointsFitted, linesFilled));
    boundingBox = {box.X, box.Y, box.Width, box.Height};
    return status;
}

Status TGPGraphics::MeasureString(const std::u16string &string_, int32_t length,
                                  const TGPFont *font, const TGPPointF &origin,
                                  const TGPStringFormat *stringFormat, TGPRectF &boundingBox) {
    return MeasureString(string_, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat,
                         boundingBox);
}

Status TGPGraphics::MeasureString(const std::u16string &string_, int32_t length,
                                  const TGPFont *font, const TGPRectF &layoutRect,
                                  TGPRectF &boundingBox) {
    return MeasureString(string_, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::DrawString(const std::u16string &string_, int32_t length, const TGPFont *font,
                               const TGPRectF &layoutRect, const TGPStringFormat *stringFormat,
                               const TGPBrush *brush) {
    const GpRectF layout = ToGp(layoutRect);
    return SetStatus(GdipDrawString(native_, string_.c_str(), ClampedLength(string_, length),
                                    NativeOf(font), &layout, NativeOf(stringFormat),
                                    NativeOf(brush)));
}

Status TGPGraphics::DrawString(const std::u16string &string_, int32_t length, const TGPFont *font,
                               const TGPPointF &origin, const TGPStringFormat *stringFormat,
                               const TGPBrush *brush) {
    return DrawString(string_, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat,
                      brush);
}

Status TGPGraphics::DrawString(const std::u16string &string_, int32_t length, const TGPFont *font,
                               const TGPPointF &origin, const TGPBrush *brush) {
    return DrawString(string_, length, font, origin, nullptr, brush);
}

} // namespace graphics
