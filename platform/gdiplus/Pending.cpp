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
} // namespace platform
