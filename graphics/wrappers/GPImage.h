// The image wrappers: decoded images and bitmaps, their properties, pixels and encoders.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Image.h"

#include <string>

namespace platform {
class IStream;
}

namespace graphics {

/// Owns one image.
class TGPImage : public TGPObject<platform::GpImage> {
public:
    /// Decodes an image file.
    explicit TGPImage(const std::u16string &filename, bool useEmbeddedColorManagement = false);
    /// Decodes an image from a stream, held only for the call.
    explicit TGPImage(platform::IStream *stream, bool useEmbeddedColorManagement = false);
    /// Takes over an existing image.
    TGPImage(platform::GpImage *nativeImage, Status status) : TGPObject(nativeImage, status) {}
    ~TGPImage() override;

    /// Width and height in pixels; 0 when they cannot be read.
    uint32_t GetWidth();
    uint32_t GetHeight();
    int32_t GetPixelFormat();
    /// Bits per pixel.
    int32_t GetPixelDepth();
    bool HasAlphaChannel();
    bool HasPalette();
    /// The encoded format the image was decoded from.
    TGPImageFormat GetFormat();
    /// A new, smaller copy of the image (caller frees).
    TGPImage *GetThumbnailImage(uint32_t thumbWidth, uint32_t thumbHeight,
                                platform::GetThumbnailImageAbort callback = nullptr,
                                void *callbackData = nullptr);
    Status Save(const std::u16string &filename, const platform::TGUID &clsidEncoder,
                const platform::EncoderParameters *encoderParams = nullptr);
    Status Save(platform::IStream *stream, const platform::TGUID &clsidEncoder,
                const platform::EncoderParameters *encoderParams = nullptr);
    /// Adds a frame; a nil image is refused without a call.
    Status SaveAdd(const TGPImage *newImage, const platform::EncoderParameters *encoderParams);
    Status RotateFlip(platform::RotateFlipType rotateFlipType);

protected:
    TGPImage() = default;
};

/// An image whose pixels can be read and written.
class TGPBitmap : public TGPImage {
public:
    explicit TGPBitmap(platform::IStream *stream, bool useEmbeddedColorManagement = false);
    /// A blank bitmap; 32-bit ARGB starts fully transparent.
    TGPBitmap(int32_t width, int32_t height, int32_t format = platform::PixelFormat32bppARGB);
    /// Takes over an existing bitmap.
    explicit TGPBitmap(platform::GpBitmap *nativeBitmap) : TGPImage(nativeBitmap, platform::Ok) {}

    /// A new bitmap decoded from the stream (caller frees).
    static TGPBitmap *FromStream(platform::IStream *stream,
                                 bool useEmbeddedColorManagement = false);
    /// An independent copy of the bitmap (caller frees).
    TGPBitmap *Clone();
    Status GetPixel(int32_t x, int32_t y, ARGB &color);
    Status SetPixel(int32_t x, int32_t y, ARGB color);
    Status GetHBITMAP(ARGB colorBackground, platform::HBITMAP &hbmReturn);
};

} // namespace graphics
