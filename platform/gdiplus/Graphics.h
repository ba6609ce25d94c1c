#pragma once
// Drawing surfaces: made on a device context or an image; their state (smoothing, text
// rendering, world transform, clip) and every fill, stroke, image and text call drawn on them.

#include "platform/gdiplus/Types.h"

namespace platform {

/// Smoothing modes (passed as plain integers): 0, 1 and 3 draw aliased (and read back as 3), 2, 4
/// and 5 anti-aliased (2 reads back as 4).
enum SmoothingMode : int {
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
    SmoothingModeAntiAlias8x8 = 5,
};

/// Compositing qualities (passed as plain integers): GammaCorrected and HighQuality blend in
/// linear light, the others blend the encoded values.
enum CompositingQuality : int {
    CompositingQualityInvalid = -1,
    CompositingQualityDefault = 0,
    CompositingQualityHighSpeed = 1,
    CompositingQualityHighQuality = 2,
    CompositingQualityGammaCorrected = 3,
    CompositingQualityAssumeLinear = 4,
};

/// How text glyphs are rendered: 1 and 2 aliased, the others anti-aliased.
enum TextRenderingHint : int {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

/// Whether a flush waits for the drawing to finish.
enum FlushIntention : int {
    FlushIntentionFlush = 0,
    FlushIntentionSync = 1,
};

/// Called during long image draws; returning nonzero aborts. Never called here.
using DrawImageAbort = BOOL (*)(void *data);

// Creation and release. A surface on a device context draws through the context's painter
// within its origin and clip; one on an image owns a painter of its own.
Status GdipCreateFromHDC(HDC hdc, GpGraphics **graphics);
Status GdipGetImageGraphicsContext(GpImage *image, GpGraphics **graphics);
Status GdipDeleteGraphics(GpGraphics *graphics);
Status GdipFlush(GpGraphics *graphics, FlushIntention intention);
/// A device context on the surface's image until GdipReleaseDC.
Status GdipGetDC(GpGraphics *graphics, HDC *hdc);
Status GdipReleaseDC(GpGraphics *graphics, HDC hdc);

// State.
Status GdipSetWorldTransform(GpGraphics *graphics, GpMatrix *matrix);
Status GdipResetWorldTransform(GpGraphics *graphics);
Status GdipSetCompositingQuality(GpGraphics *graphics, int compositingQuality);
Status GdipGetCompositingQuality(GpGraphics *graphics, int *compositingQuality);
Status GdipSetSmoothingMode(GpGraphics *graphics, int smoothingMode);
Status GdipGetSmoothingMode(GpGraphics *graphics, int *smoothingMode);
Status GdipSetTextRenderingHint(GpGraphics *graphics, TextRenderingHint mode);
Status GdipGetTextRenderingHint(GpGraphics *graphics, TextRenderingHint *mode);

// Clipping; the clip of a surface made on a device context never widens beyond the context's.
Status GdipSetClipRegion(GpGraphics *graphics, GpRegion *region, CombineMode combineMode);
Status GdipSetClipPath(GpGraphics *graphics, GpPath *path, CombineMode combineMode);
Status GdipSetClipRect(GpGraphics *graphics, float x, float y, float width, float height,
                       CombineMode combineMode);
Status GdipResetClip(GpGraphics *graphics);

// Filling and stroking shapes; angles in degrees, clockwise from the positive x axis.
Status GdipGraphicsClear(GpGraphics *graphics, ARGB color);
Status GdipDrawPath(GpGraphics *graphics, GpPen *pen, GpPath *path);
Status GdipFillPath(GpGraphics *graphics, GpBrush *brush, GpPath *path);
Status GdipDrawLine(GpGraphics *graphics, GpPen *pen, float x1, float y1, float x2, float y2);
Status GdipDrawRectangle(GpGraphics *graphics, GpPen *pen, float x, float y, float width,
                         float height);
Status GdipFillRectangle(GpGraphics *graphics, GpBrush *brush, float x, float y, float width,
                         float height);
Status GdipDrawArc(GpGraphics *graphics, GpPen *pen, float x, float y, float width, float height,
                   float startAngle, float sweepAngle);
Status GdipDrawEllipse(GpGraphics *graphics, GpPen *pen, float x, float y, float width,
                       float height);
Status GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, int x, int y, int width, int height);
Status GdipFillEllipse(GpGraphics *graphics, GpBrush *brush, float x, float y, float width,
                       float height);
Status GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, int x, int y, int width, int height);
Status GdipFillPolygon(GpGraphics *graphics, GpBrush *brush, const GpPointF *points, int count,
                       FillMode fillMode);
Status GdipFillPolygonI(GpGraphics *graphics, GpBrush *brush, const GpPoint *points, int count,
                        FillMode fillMode);

// Images, placed on the pixel grid: at their own size, scaled into a rectangle, or a source
// rectangle (in srcUnit) into a destination rectangle through optional attributes.
Status GdipDrawImageI(GpGraphics *graphics, GpImage *image, int x, int y);
Status GdipDrawImageRect(GpGraphics *graphics, GpImage *image, float x, float y, float width,
                         float height);
Status GdipDrawImageRectRect(GpGraphics *graphics, GpImage *image, float dstx, float dsty,
                             float dstwidth, float dstheight, float srcx, float srcy,
                             float srcwidth, float srcheight, Unit srcUnit,
                             const GpImageAttributes *imageAttributes, DrawImageAbort callback,
                             void *callbackData);

// Text. A layout rectangle of zero width and height means "from its origin": no wrap, no clip.
// `length` counts UTF-16 code units; -1 runs to the terminator; longer lengths are clamped.
Status GdipMeasureString(GpGraphics *graphics, const WCHAR *string, int length, const GpFont *font,
                         const GpRectF *layoutRect, const GpStringFormat *stringFormat,
                         GpRectF *boundingBox, int *codepointsFitted, int *linesFilled);
Status GdipDrawString(GpGraphics *graphics, const WCHAR *string, int length, const GpFont *font,
                      const GpRectF *layoutRect, const GpStringFormat *stringFormat,
                      const GpBrush *brush);

} // namespace platform
