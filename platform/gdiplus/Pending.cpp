// Entry points not built yet: each answers NotImplemented so callers link and run.

#include "platform/gdiplus/Gdiplus.h"

namespace platform {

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
Status GdipSaveImageToStream(GpImage *, IStream *, const TGUID *, const EncoderParameters *) {
    return NotImplemented;
}
} // namespace platform
