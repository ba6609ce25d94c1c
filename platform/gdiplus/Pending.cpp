// Entry points not built yet: each answers NotImplemented so callers link and run.

#include "platform/gdiplus/Gdiplus.h"

namespace platform {

Status GdipCreateFromHDC(HDC, GpGraphics **) {
    return NotImplemented;
}
Status GdipGetDC(GpGraphics *, HDC *) {
    return NotImplemented;
}
Status GdipReleaseDC(GpGraphics *, HDC) {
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
Status GdipAddPathString(GpPath *, const WCHAR *, int, const GpFontFamily *, int, float,
                         const GpRectF *, const GpStringFormat *) {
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
