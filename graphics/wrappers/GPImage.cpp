#include "graphics/wrappers/GPImage.h"

#include <utility>

namespace graphics {

using namespace platform;

TGPImage::TGPImage(const std::u16string &filename, bool useEmbeddedColorManagement) {
    lastResult = useEmbeddedColorManagement ? GdipLoadImageFromFileICM(filename.c_str(), &native_)
                                            : GdipLoadImageFromFile(filename.c_str(), &native_);
}

TGPImage::TGPImage(IStream *stream, bool useEmbeddedColorManagement) {
    lastResult = useEmbeddedColorManagement ? GdipLoadImageFromStreamICM(stream, &native_)
                                            : GdipLoadImageFromStream(stream, &native_);
}

TGPImage::~TGPImage() {
    GdipDisposeImage(native_);
}

uint32_t TGPImage::GetWidth() {
    uint32_t width = 0;
    SetStatus(GdipGetImageWidth(native_, &width));
    return width;
}

uint32_t TGPImage::GetHeight() {
    uint32_t height = 0;
    SetStatus(GdipGetImageHeight(native_, &height));
    return height;
}

int32_t TGPImage::GetPixelFormat() {
    int format = PixelFormatUndefined;
    SetStatus(GdipGetImagePixelFormat(native_, &format));
    return format;
}

int32_t TGPImage::GetPixelDepth() {
    return (GetPixelFormat() >> 8) & 0xFF;
}

bool TGPImage::HasAlphaChannel() {
    return (GetPixelFormat() & PixelFormatAlpha) != 0;
}

bool TGPImage::HasPalette() {
    return (GetPixelFormat() & PixelFormatIndexed) != 0;
}

TGPImageFormat TGPImage::GetFormat() {
    static const std::pair<TGUID, TGPImageFormat> formats[] = {{ImageFormatMemoryBMP, ifMemoryBMP},
                                                               {ImageFormatBMP, ifBMP},
                                                               {ImageFormatEMF, ifEMF},
                                                               {ImageFormatWMF, ifWMF},
                                                               {ImageFormatJPEG, ifJPEG},
                                                               {ImageFormatPNG, ifPNG},
                                                               {ImageFormatGIF, ifGIF},
                                                               {ImageFormatTIFF, ifTIFF},
                                                               {ImageFormatEXIF, ifEXIF},
                                                               {ImageFormatIcon, ifIcon}};
    TGUID raw{};
    GdipGetImageRawFormat(native_, &raw);
    for (const auto &[guid, format] : formats)
        if (guid == raw)
            return format;
    return ifUndefined;
}

TGPImage *TGPImage::GetThumbnailImage(uint32_t thumbWidth, uint32_t thumbHeight,
                                      GetThumbnailImageAbort callback, void *callbackData) {
    GpImage *thumb = nullptr;
    SetStatus(
        GdipGetImageThumbnail(native_, thumbWidth, thumbHeight, &thumb, callback, callbackData));
    return new TGPImage(thumb, lastResult);
}

Status TGPImage::Save(const std::u16string &filename, const TGUID &clsidEncoder,
                      const EncoderParameters *encoderParams) {
    return SetStatus(GdipSaveImageToFile(native_, filename.c_str(), &clsidEncoder, encoderParams));
}

Status TGPImage::Save(IStream *stream, const TGUID &clsidEncoder,
                      const EncoderParameters *encoderParams) {
    return SetStatus(GdipSaveImageToStream(native_, stream, &clsidEncoder, encoderParams));
}

Status TGPImage::SaveAdd(const TGPImage *newImage, const EncoderParameters *encoderParams) {
    if (!newImage)
        return SetStatus(InvalidParameter);
    return SetStatus(GdipSaveAddImage(native_, newImage->Native(), encoderParams));
}

Status TGPImage::RotateFlip(RotateFlipType rotateFlipType) {
    return SetStatus(GdipImageRotateFlip(native_, rotateFlipType));
}

TGPBitmap::TGPBitmap(IStream *stream, bool useEmbeddedColorManagement) {
    lastResult = useEmbeddedColorManagement ? GdipCreateBitmapFromStreamICM(stream, &native_)
                                            : GdipCreateBitmapFromStream(stream, &native_);
}

TGPBitmap::TGPBitmap(int32_t width, int32_t height, int32_t format) {
    lastResult = GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &native_);
}

TGPBitmap *TGPBitmap::FromStream(IStream *stream, bool useEmbeddedColorManagement) {
    return new TGPBitmap(stream, useEmbeddedColorManagement);
}

TGPBitmap *TGPBitmap::Clone() {
    GpBitmap *copy = nullptr;
    SetStatus(GdipCloneImage(native_, &copy));
    return new TGPBitmap(copy);
}

Status TGPBitmap::GetPixel(int32_t x, int32_t y, ARGB &color) {
    return SetStatus(GdipBitmapGetPixel(native_, x, y, &color));
}

Status TGPBitmap::SetPixel(int32_t x, int32_t y, ARGB color) {
    return SetStatus(GdipBitmapSetPixel(native_, x, y, color));
}

Status TGPBitmap::GetHBITMAP(ARGB colorBackground, HBITMAP &hbmReturn) {
    return SetStatus(GdipCreateHBITMAPFromBitmap(native_, &hbmReturn, colorBackground));
}

} // namespace graphics
