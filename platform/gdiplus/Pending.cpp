// Entry points not built yet: each answers NotImplemented so callers link and run.

#include "platform/gdiplus/Gdiplus.h"

namespace platform {

Status GdipCreateFromHDC(HDC, GpGraphics **) {
    return NotImplemented;
}
Status GdipGetImageGraphicsContext(GpImage *, GpGraphics **) {
    return NotImplemented;
}
Status GdipDeleteGraphics(GpGraphics *) {
    return NotImplemented;
}
Status GdipFlush(GpGraphics *, FlushIntention) {
    return NotImplemented;
}
Status GdipGetDC(GpGraphics *, HDC *) {
    return NotImplemented;
}
Status GdipReleaseDC(GpGraphics *, HDC) {
    return NotImplemented;
}
Status GdipSetWorldTransform(GpGraphics *, GpMatrix *) {
    return NotImplemented;
}
Status GdipResetWorldTransform(GpGraphics *) {
    return NotImplemented;
}
Status GdipSetCompositingQuality(GpGraphics *, int) {
    return NotImplemented;
}
Status GdipGetCompositingQuality(GpGraphics *, int *) {
    return NotImplemented;
}
Status GdipSetSmoothingMode(GpGraphics *, int) {
    return NotImplemented;
}
Status GdipGetSmoothingMode(GpGraphics *, int *) {
    return NotImplemented;
}
Status GdipSetTextRenderingHint(GpGraphics *, TextRenderingHint) {
    return NotImplemented;
}
Status GdipGetTextRenderingHint(GpGraphics *, TextRenderingHint *) {
    return NotImplemented;
}
Status GdipSetClipRegion(GpGraphics *, GpRegion *, CombineMode) {
    return NotImplemented;
}
Status GdipSetClipPath(GpGraphics *, GpPath *, CombineMode) {
    return NotImplemented;
}
Status GdipSetClipRect(GpGraphics *, float, float, float, float, CombineMode) {
    return NotImplemented;
}
Status GdipResetClip(GpGraphics *) {
    return NotImplemented;
}
Status GdipGraphicsClear(GpGraphics *, ARGB) {
    return NotImplemented;
}
Status GdipDrawPath(GpGraphics *, GpPen *, GpPath *) {
    return NotImplemented;
}
Status GdipFillPath(GpGraphics *, GpBrush *, GpPath *) {
    return NotImplemented;
}
Status GdipDrawLine(GpGraphics *, GpPen *, float, float, float, float) {
    return NotImplemented;
}
Status GdipDrawRectangle(GpGraphics *, GpPen *, float, float, float, float) {
    return NotImplemented;
}
Status GdipFillRectangle(GpGraphics *, GpBrush *, float, float, float, float) {
    return NotImplemented;
}
Status GdipDrawArc(GpGraphics *, GpPen *, float, float, float, float, float, float) {
    return NotImplemented;
}
Status GdipDrawEllipse(GpGraphics *, GpPen *, float, float, float, float) {
    return NotImplemented;
}
Status GdipDrawEllipseI(GpGraphics *, GpPen *, int, int, int, int) {
    return NotImplemented;
}
Status GdipFillEllipse(GpGraphics *, GpBrush *, float, float, float, float) {
    return NotImplemented;
}
Status GdipFillEllipseI(GpGraphics *, GpBrush *, int, int, int, int) {
    return NotImplemented;
}
Status GdipFillPolygon(GpGraphics *, GpBrush *, const GpPointF *, int, FillMode) {
    return NotImplemented;
}
Status GdipFillPolygonI(GpGraphics *, GpBrush *, const GpPoint *, int, FillMode) {
    return NotImplemented;
}
Status GdipDrawImageI(GpGraphics *, GpImage *, int, int) {
    return NotImplemented;
}
Status GdipDrawImageRect(GpGraphics *, GpImage *, float, float, float, float) {
    return NotImplemented;
}
Status GdipDrawImageRectRect(GpGraphics *, GpImage *, float, float, float, float, float, float,
                             float, float, Unit, const GpImageAttributes *, DrawImageAbort,
                             void *) {
    return NotImplemented;
}
Status GdipMeasureString(GpGraphics *, const WCHAR *, int, const GpFont *, const GpRectF *,
                         const GpStringFormat *, GpRectF *, int *, int *) {
    return NotImplemented;
}
Status GdipDrawString(GpGraphics *, const WCHAR *, int, const GpFont *, const GpRectF *,
                      const GpStringFormat *, const GpBrush *) {
    return NotImplemented;
}
Status GdipCreatePen1(ARGB, float, Unit, GpPen **) {
    return NotImplemented;
}
Status GdipCreatePen2(GpBrush *, float, Unit, GpPen **) {
    return NotImplemented;
}
Status GdipDeletePen(GpPen *) {
    return NotImplemented;
}
Status GdipSetPenDashStyle(GpPen *, DashStyle) {
    return NotImplemented;
}
Status GdipGetPenDashStyle(GpPen *, DashStyle *) {
    return NotImplemented;
}
Status GdipSetPenEndCap(GpPen *, int) {
    return NotImplemented;
}
Status GdipGetPenFillType(GpPen *, int *) {
    return NotImplemented;
}
Status GdipGetPenBrushFill(GpPen *, GpBrush **) {
    return NotImplemented;
}
Status GdipDeleteBrush(GpBrush *) {
    return NotImplemented;
}
Status GdipCreateSolidFill(ARGB, GpBrush **) {
    return NotImplemented;
}
Status GdipCreateHatchBrush(HatchStyle, ARGB, ARGB, GpBrush **) {
    return NotImplemented;
}
Status GdipGetHatchStyle(GpBrush *, HatchStyle *) {
    return NotImplemented;
}
Status GdipGetHatchForegroundColor(GpBrush *, ARGB *) {
    return NotImplemented;
}
Status GdipGetHatchBackgroundColor(GpBrush *, ARGB *) {
    return NotImplemented;
}
Status GdipCreateTexture(GpImage *, WrapMode, GpBrush **) {
    return NotImplemented;
}
Status GdipCreateTexture2(GpImage *, WrapMode, float, float, float, float, GpBrush **) {
    return NotImplemented;
}
Status GdipCreateTexture2I(GpImage *, WrapMode, int, int, int, int, GpBrush **) {
    return NotImplemented;
}
Status GdipCreateTextureIA(GpImage *, const GpImageAttributes *, float, float, float, float,
                           GpBrush **) {
    return NotImplemented;
}
Status GdipCreateTextureIAI(GpImage *, const GpImageAttributes *, int, int, int, int, GpBrush **) {
    return NotImplemented;
}
Status GdipResetTextureTransform(GpBrush *) {
    return NotImplemented;
}
Status GdipTranslateTextureTransform(GpBrush *, float, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipScaleTextureTransform(GpBrush *, float, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipRotateTextureTransform(GpBrush *, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipSetTextureWrapMode(GpBrush *, WrapMode) {
    return NotImplemented;
}
Status GdipGetTextureWrapMode(GpBrush *, WrapMode *) {
    return NotImplemented;
}
Status GdipGetTextureImage(GpBrush *, GpImage **) {
    return NotImplemented;
}
Status GdipCreateLineBrush(const GpPointF *, const GpPointF *, ARGB, ARGB, WrapMode, GpBrush **) {
    return NotImplemented;
}
Status GdipCreateLineBrushI(const GpPoint *, const GpPoint *, ARGB, ARGB, WrapMode, GpBrush **) {
    return NotImplemented;
}
Status GdipCreateLineBrushFromRect(const GpRectF *, ARGB, ARGB, LinearGradientMode, WrapMode,
                                   GpBrush **) {
    return NotImplemented;
}
Status GdipCreateLineBrushFromRectI(const GpRect *, ARGB, ARGB, LinearGradientMode, WrapMode,
                                    GpBrush **) {
    return NotImplemented;
}
Status GdipCreateLineBrushFromRectWithAngle(const GpRectF *, ARGB, ARGB, float, BOOL, WrapMode,
                                            GpBrush **) {
    return NotImplemented;
}
Status GdipCreateLineBrushFromRectWithAngleI(const GpRect *, ARGB, ARGB, float, BOOL, WrapMode,
                                             GpBrush **) {
    return NotImplemented;
}
Status GdipSetLineGammaCorrection(GpBrush *, BOOL) {
    return NotImplemented;
}
Status GdipSetLinePresetBlend(GpBrush *, const ARGB *, const float *, int) {
    return NotImplemented;
}
Status GdipCreatePathGradientFromPath(const GpPath *, GpBrush **) {
    return NotImplemented;
}
Status GdipSetPathGradientPresetBlend(GpBrush *, const ARGB *, const float *, int) {
    return NotImplemented;
}
Status GdipSetPathGradientGammaCorrection(GpBrush *, BOOL) {
    return NotImplemented;
}
Status GdipSetPathGradientWrapMode(GpBrush *, WrapMode) {
    return NotImplemented;
}
Status GdipGetPathGradientCenterColor(GpBrush *, ARGB *) {
    return NotImplemented;
}
Status GdipSetPathGradientCenterColor(GpBrush *, ARGB) {
    return NotImplemented;
}
Status GdipGetPathGradientPointCount(GpBrush *, int *) {
    return NotImplemented;
}
Status GdipGetPathGradientCenterPoint(GpBrush *, GpPointF *) {
    return NotImplemented;
}
Status GdipGetPathGradientCenterPointI(GpBrush *, GpPoint *) {
    return NotImplemented;
}
Status GdipSetPathGradientCenterPoint(GpBrush *, const GpPointF *) {
    return NotImplemented;
}
Status GdipSetPathGradientCenterPointI(GpBrush *, const GpPoint *) {
    return NotImplemented;
}
Status GdipGetPathGradientSurroundColorCount(GpBrush *, int *) {
    return NotImplemented;
}
Status GdipGetPathGradientSurroundColorsWithCount(GpBrush *, ARGB *, int *) {
    return NotImplemented;
}
Status GdipSetPathGradientSurroundColorsWithCount(GpBrush *, const ARGB *, int *) {
    return NotImplemented;
}
Status GdipSetPathGradientFocusScales(GpBrush *, float, float) {
    return NotImplemented;
}
Status GdipCreatePath(FillMode, GpPath **) {
    return NotImplemented;
}
Status GdipDeletePath(GpPath *) {
    return NotImplemented;
}
Status GdipResetPath(GpPath *) {
    return NotImplemented;
}
Status GdipClosePathFigure(GpPath *) {
    return NotImplemented;
}
Status GdipAddPathLine(GpPath *, float, float, float, float) {
    return NotImplemented;
}
Status GdipAddPathLine2I(GpPath *, const GpPoint *, int) {
    return NotImplemented;
}
Status GdipAddPathArc(GpPath *, float, float, float, float, float, float) {
    return NotImplemented;
}
Status GdipAddPathBezier(GpPath *, float, float, float, float, float, float, float, float) {
    return NotImplemented;
}
Status GdipAddPathCurve(GpPath *, const GpPointF *, int) {
    return NotImplemented;
}
Status GdipAddPathCurveI(GpPath *, const GpPoint *, int) {
    return NotImplemented;
}
Status GdipAddPathCurve2I(GpPath *, const GpPoint *, int, float) {
    return NotImplemented;
}
Status GdipAddPathRectangle(GpPath *, float, float, float, float) {
    return NotImplemented;
}
Status GdipAddPathRectangleI(GpPath *, int, int, int, int) {
    return NotImplemented;
}
Status GdipAddPathEllipse(GpPath *, float, float, float, float) {
    return NotImplemented;
}
Status GdipAddPathPie(GpPath *, float, float, float, float, float, float) {
    return NotImplemented;
}
Status GdipAddPathPolygon(GpPath *, const GpPointF *, int) {
    return NotImplemented;
}
Status GdipAddPathPolygonI(GpPath *, const GpPoint *, int) {
    return NotImplemented;
}
Status GdipAddPathString(GpPath *, const WCHAR *, int, const GpFontFamily *, int, float,
                         const GpRectF *, const GpStringFormat *) {
    return NotImplemented;
}
Status GdipGetPointCount(GpPath *, int *) {
    return NotImplemented;
}
Status GdipGetPathWorldBounds(GpPath *, GpRectF *, const GpMatrix *, const GpPen *) {
    return NotImplemented;
}
Status GdipIsVisiblePathPoint(GpPath *, float, float, GpGraphics *, BOOL *) {
    return NotImplemented;
}
Status GdipFlattenPath(GpPath *, GpMatrix *, float) {
    return NotImplemented;
}
Status GdipCreateRegionRect(const GpRectF *, GpRegion **) {
    return NotImplemented;
}
Status GdipCreateRegionPath(GpPath *, GpRegion **) {
    return NotImplemented;
}
Status GdipDeleteRegion(GpRegion *) {
    return NotImplemented;
}
Status GdipCombineRegionPath(GpRegion *, GpPath *, CombineMode) {
    return NotImplemented;
}
Status GdipCombineRegionRegion(GpRegion *, GpRegion *, CombineMode) {
    return NotImplemented;
}
Status GdipIsVisibleRegionPoint(GpRegion *, float, float, GpGraphics *, BOOL *) {
    return NotImplemented;
}
Status GdipCreateMatrix(GpMatrix **) {
    return NotImplemented;
}
Status GdipCreateMatrix2(float, float, float, float, float, float, GpMatrix **) {
    return NotImplemented;
}
Status GdipCreateMatrix3(const GpRectF *, const GpPointF *, GpMatrix **) {
    return NotImplemented;
}
Status GdipCreateMatrix3I(const GpRect *, const GpPoint *, GpMatrix **) {
    return NotImplemented;
}
Status GdipCloneMatrix(GpMatrix *, GpMatrix **) {
    return NotImplemented;
}
Status GdipDeleteMatrix(GpMatrix *) {
    return NotImplemented;
}
Status GdipGetMatrixElements(const GpMatrix *, float *) {
    return NotImplemented;
}
Status GdipSetMatrixElements(GpMatrix *, float, float, float, float, float, float) {
    return NotImplemented;
}
Status GdipMultiplyMatrix(GpMatrix *, GpMatrix *, MatrixOrder) {
    return NotImplemented;
}
Status GdipTranslateMatrix(GpMatrix *, float, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipScaleMatrix(GpMatrix *, float, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipRotateMatrix(GpMatrix *, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipShearMatrix(GpMatrix *, float, float, MatrixOrder) {
    return NotImplemented;
}
Status GdipInvertMatrix(GpMatrix *) {
    return NotImplemented;
}
Status GdipTransformMatrixPoints(GpMatrix *, GpPointF *, int) {
    return NotImplemented;
}
Status GdipTransformMatrixPointsI(GpMatrix *, GpPoint *, int) {
    return NotImplemented;
}
Status GdipVectorTransformMatrixPoints(GpMatrix *, GpPointF *, int) {
    return NotImplemented;
}
Status GdipVectorTransformMatrixPointsI(GpMatrix *, GpPoint *, int) {
    return NotImplemented;
}
Status GdipIsMatrixInvertible(const GpMatrix *, BOOL *) {
    return NotImplemented;
}
Status GdipIsMatrixIdentity(const GpMatrix *, BOOL *) {
    return NotImplemented;
}
Status GdipLoadImageFromFile(const WCHAR *, GpImage **) {
    return NotImplemented;
}
Status GdipLoadImageFromFileICM(const WCHAR *, GpImage **) {
    return NotImplemented;
}
Status GdipLoadImageFromStream(IStream *, GpImage **) {
    return NotImplemented;
}
Status GdipLoadImageFromStreamICM(IStream *, GpImage **) {
    return NotImplemented;
}
Status GdipCreateBitmapFromStream(IStream *, GpBitmap **) {
    return NotImplemented;
}
Status GdipCreateBitmapFromStreamICM(IStream *, GpBitmap **) {
    return NotImplemented;
}
Status GdipCreateBitmapFromScan0(int, int, int, int, uint8_t *, GpBitmap **) {
    return NotImplemented;
}
Status GdipDisposeImage(GpImage *) {
    return NotImplemented;
}
Status GdipGetImageWidth(GpImage *, uint32_t *) {
    return NotImplemented;
}
Status GdipGetImageHeight(GpImage *, uint32_t *) {
    return NotImplemented;
}
Status GdipGetImagePixelFormat(GpImage *, int *) {
    return NotImplemented;
}
Status GdipGetImageRawFormat(GpImage *, TGUID *) {
    return NotImplemented;
}
Status GdipBitmapGetPixel(GpBitmap *, int, int, ARGB *) {
    return NotImplemented;
}
Status GdipBitmapSetPixel(GpBitmap *, int, int, ARGB) {
    return NotImplemented;
}
Status GdipImageRotateFlip(GpImage *, RotateFlipType) {
    return NotImplemented;
}
Status GdipGetImageThumbnail(GpImage *, uint32_t, uint32_t, GpImage **, GetThumbnailImageAbort,
                             void *) {
    return NotImplemented;
}
Status GdipCreateHBITMAPFromBitmap(GpBitmap *, HBITMAP *, ARGB) {
    return NotImplemented;
}
Status GdipGetImageEncodersSize(uint32_t *, uint32_t *) {
    return NotImplemented;
}
Status GdipGetImageEncoders(uint32_t, uint32_t, ImageCodecInfo *) {
    return NotImplemented;
}
Status GdipSaveImageToFile(GpImage *, const WCHAR *, const TGUID *, const EncoderParameters *) {
    return NotImplemented;
}
Status GdipSaveImageToStream(GpImage *, IStream *, const TGUID *, const EncoderParameters *) {
    return NotImplemented;
}
Status GdipSaveAddImage(GpImage *, GpImage *, const EncoderParameters *) {
    return NotImplemented;
}
Status GdipCreateImageAttributes(GpImageAttributes **) {
    return NotImplemented;
}
Status GdipCloneImageAttributes(const GpImageAttributes *, GpImageAttributes **) {
    return NotImplemented;
}
Status GdipDisposeImageAttributes(GpImageAttributes *) {
    return NotImplemented;
}
Status GdipSetImageAttributesToIdentity(GpImageAttributes *, ColorAdjustType) {
    return NotImplemented;
}
Status GdipResetImageAttributes(GpImageAttributes *, ColorAdjustType) {
    return NotImplemented;
}
Status GdipSetImageAttributesColorMatrix(GpImageAttributes *, ColorAdjustType, BOOL,
                                         const ColorMatrix *, const ColorMatrix *,
                                         ColorMatrixFlags) {
    return NotImplemented;
}
Status GdipSetImageAttributesThreshold(GpImageAttributes *, ColorAdjustType, BOOL, float) {
    return NotImplemented;
}
Status GdipSetImageAttributesGamma(GpImageAttributes *, ColorAdjustType, BOOL, float) {
    return NotImplemented;
}
Status GdipSetImageAttributesNoOp(GpImageAttributes *, ColorAdjustType, BOOL) {
    return NotImplemented;
}
Status GdipSetImageAttributesColorKeys(GpImageAttributes *, ColorAdjustType, BOOL, ARGB, ARGB) {
    return NotImplemented;
}
Status GdipSetImageAttributesOutputChannel(GpImageAttributes *, ColorAdjustType, BOOL,
                                           ColorChannelFlags) {
    return NotImplemented;
}
Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes *, ColorAdjustType, BOOL,
                                                       const WCHAR *) {
    return NotImplemented;
}
Status GdipSetImageAttributesRemapTable(GpImageAttributes *, ColorAdjustType, BOOL, uint32_t,
                                        const ColorMap *) {
    return NotImplemented;
}
Status GdipSetImageAttributesWrapMode(GpImageAttributes *, WrapMode, ARGB, BOOL) {
    return NotImplemented;
}
Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes *, ColorPalette *, ColorAdjustType) {
    return NotImplemented;
}
Status GdipCreateFontFamilyFromName(const WCHAR *, GpFontCollection *, GpFontFamily **) {
    return NotImplemented;
}
Status GdipDeleteFontFamily(GpFontFamily *) {
    return NotImplemented;
}
Status GdipCreateFont(const GpFontFamily *, float, int, int, GpFont **) {
    return NotImplemented;
}
Status GdipDeleteFont(GpFont *) {
    return NotImplemented;
}
Status GdipCreateStringFormat(int, uint16_t, GpStringFormat **) {
    return NotImplemented;
}
Status GdipCloneStringFormat(const GpStringFormat *, GpStringFormat **) {
    return NotImplemented;
}
Status GdipDeleteStringFormat(GpStringFormat *) {
    return NotImplemented;
}
Status GdipSetStringFormatAlign(GpStringFormat *, StringAlignment) {
    return NotImplemented;
}
Status GdipGetStringFormatAlign(GpStringFormat *, StringAlignment *) {
    return NotImplemented;
}
Status GdipSetStringFormatLineAlign(GpStringFormat *, StringAlignment) {
    return NotImplemented;
}
Status GdipGetStringFormatLineAlign(GpStringFormat *, StringAlignment *) {
    return NotImplemented;
}
Status GdipSetStringFormatTrimming(GpStringFormat *, StringTrimming) {
    return NotImplemented;
}
Status GdipGetStringFormatTrimming(GpStringFormat *, StringTrimming *) {
    return NotImplemented;
}
Status GdipSetStringFormatFlags(GpStringFormat *, int) {
    return NotImplemented;
}
Status GdipGetStringFormatFlags(GpStringFormat *, int *) {
    return NotImplemented;
}
Status GdipSetStringFormatHotkeyPrefix(GpStringFormat *, int) {
    return NotImplemented;
}
Status GdipGetStringFormatHotkeyPrefix(GpStringFormat *, int *) {
    return NotImplemented;
}

} // namespace platform
