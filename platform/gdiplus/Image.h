#pragma once
// Images and bitmaps: decoding from files and streams, pixel formats and pixels, rotation,
// thumbnails, and the encoders that save them.

#include "platform/gdiplus/Types.h"
#include "platform/rtl/Guid.h"

namespace platform {

class IStream;

// Pixel formats (passed as plain integers): bits 8-15 hold the depth, 0x10000 marks a palette,
// 0x40000 an alpha channel.
inline constexpr int PixelFormatIndexed = 0x00010000;
inline constexpr int PixelFormatGDI = 0x00020000;
inline constexpr int PixelFormatAlpha = 0x00040000;
inline constexpr int PixelFormatPAlpha = 0x00080000;
inline constexpr int PixelFormatUndefined = 0;
inline constexpr int PixelFormat1bppIndexed = 0x00030101;
inline constexpr int PixelFormat4bppIndexed = 0x00030402;
inline constexpr int PixelFormat8bppIndexed = 0x00030803;
inline constexpr int PixelFormat16bppGrayScale = 0x00101004;
inline constexpr int PixelFormat16bppRGB555 = 0x00021005;
inline constexpr int PixelFormat16bppRGB565 = 0x00021006;
inline constexpr int PixelFormat16bppARGB1555 = 0x00061007;
inline constexpr int PixelFormat24bppRGB = 0x00021808;
inline constexpr int PixelFormat32bppRGB = 0x00022009;
inline constexpr int PixelFormat32bppARGB = 0x0026200A;
inline constexpr int PixelFormat32bppPARGB = 0x000E200B;
inline constexpr int PixelFormat48bppRGB = 0x0010300C;
inline constexpr int PixelFormat64bppARGB = 0x0034400D;
inline constexpr int PixelFormat64bppPARGB = 0x001C400E;

// Raw formats that GdipGetImageRawFormat reports.
inline constexpr TGUID ImageFormatUndefined =
    TGUID::Parse("{5D3A1E00-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatMemoryBMP =
    TGUID::Parse("{5D3A1E01-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatBMP = TGUID::Parse("{5D3A1E02-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatEMF = TGUID::Parse("{5D3A1E03-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatWMF = TGUID::Parse("{5D3A1E04-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatJPEG = TGUID::Parse("{5D3A1E05-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatPNG = TGUID::Parse("{5D3A1E06-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatGIF = TGUID::Parse("{5D3A1E07-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatTIFF = TGUID::Parse("{5D3A1E08-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatEXIF = TGUID::Parse("{5D3A1E09-7C21-4F4B-9A6E-2B1C0D3E4F50}");
inline constexpr TGUID ImageFormatIcon = TGUID::Parse("{5D3A1E0A-7C21-4F4B-9A6E-2B1C0D3E4F50}");

/// Encoder parameter: the quality of lossy encoders, one Long value from 0 to 100.
inline constexpr TGUID EncoderQuality = TGUID::Parse("{5D3A1F01-7C21-4F4B-9A6E-2B1C0D3E4F50}");

/// Encoder parameter: how a save of several frames goes on, one Long value of EncoderValue.
inline constexpr TGUID EncoderSaveFlag = TGUID::Parse("{5D3A1F02-7C21-4F4B-9A6E-2B1C0D3E4F50}");

/// Values of EncoderSaveFlag: a save starting a file of several frames, a frame added to it,
/// and the file finished.
enum EncoderValue : uint32_t {
    EncoderValueMultiFrame = 18,
    EncoderValueFlush = 20,
    EncoderValueFrameDimensionPage = 23,
};

/// Types of encoder parameter values.
enum EncoderParameterValueType : uint32_t {
    EncoderParameterValueTypeByte = 1,
    EncoderParameterValueTypeASCII = 2,
    EncoderParameterValueTypeShort = 3,
    EncoderParameterValueTypeLong = 4,
    EncoderParameterValueTypeRational = 5,
    EncoderParameterValueTypeLongRange = 6,
    EncoderParameterValueTypeUndefined = 7,
    EncoderParameterValueTypeRationalRange = 8,
};

/// One encoder setting: which, how many values, of which type, and where they are.
struct EncoderParameter {
    TGUID Guid;
    uint32_t NumberOfValues;
    uint32_t Type;
    void *Value;
};

/// A block of encoder settings; Count entries follow in place.
struct EncoderParameters {
    uint32_t Count;
    EncoderParameter Parameter[1];
};

/// An encoder's description; its strings live in the caller's buffer right after the array.
struct ImageCodecInfo {
    TGUID Clsid;
    TGUID FormatID;
    const WCHAR *CodecName;
    const WCHAR *DllName;
    const WCHAR *FormatDescription;
    const WCHAR *FilenameExtension;
    const WCHAR *MimeType;
    uint32_t Flags;
    uint32_t Version;
    uint32_t SigCount;
    uint32_t SigSize;
    const uint8_t *SigPattern;
    const uint8_t *SigMask;
};

/// Rotations and flips of an image.
enum RotateFlipType : int {
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
    RotateNoneFlipY = Rotate180FlipX,
    Rotate90FlipY = Rotate270FlipX,
    Rotate180FlipY = RotateNoneFlipX,
    Rotate270FlipY = Rotate90FlipX,
    RotateNoneFlipXY = Rotate180FlipNone,
    Rotate90FlipXY = Rotate270FlipNone,
    Rotate180FlipXY = RotateNoneFlipNone,
    Rotate270FlipXY = Rotate90FlipNone,
};

/// Called while a thumbnail is made; never called here.
using GetThumbnailImageAbort = BOOL (*)(void *data);

// Loading; everything is decoded at once. Streams are read from their current position and
// held only for the call. The colour-managed forms behave as the plain ones.
Status GdipLoadImageFromFile(const WCHAR *filename, GpImage **image);
Status GdipLoadImageFromFileICM(const WCHAR *filename, GpImage **image);
Status GdipLoadImageFromStream(IStream *stream, GpImage **image);
Status GdipLoadImageFromStreamICM(IStream *stream, GpImage **image);
Status GdipCreateBitmapFromStream(IStream *stream, GpBitmap **bitmap);
Status GdipCreateBitmapFromStreamICM(IStream *stream, GpBitmap **bitmap);
/// A bitmap of the format; without scan0 (stride 0) its pixels start zeroed, else they are
/// copied from scan0 rows `stride` bytes apart.
Status GdipCreateBitmapFromScan0(int width, int height, int stride, int format, uint8_t *scan0,
                                 GpBitmap **bitmap);
Status GdipDisposeImage(GpImage *image);
/// A new image with the same pixels and formats; drawing on either leaves the other alone.
Status GdipCloneImage(GpImage *image, GpImage **cloneImage);

// Properties and pixels (straight ARGB).
Status GdipGetImageWidth(GpImage *image, uint32_t *width);
Status GdipGetImageHeight(GpImage *image, uint32_t *height);
Status GdipGetImagePixelFormat(GpImage *image, int *format);
Status GdipGetImageRawFormat(GpImage *image, TGUID *format);
Status GdipBitmapGetPixel(GpBitmap *bitmap, int x, int y, ARGB *color);
Status GdipBitmapSetPixel(GpBitmap *bitmap, int x, int y, ARGB color);
Status GdipImageRotateFlip(GpImage *image, RotateFlipType rotateFlipType);
Status GdipGetImageThumbnail(GpImage *image, uint32_t thumbWidth, uint32_t thumbHeight,
                             GpImage **thumbImage, GetThumbnailImageAbort callback,
                             void *callbackData);
/// A device-context bitmap of the image composed over the background colour.
Status GdipCreateHBITMAPFromBitmap(GpBitmap *bitmap, HBITMAP *hbmReturn, ARGB background);

// Encoders: PNG, BMP, JPEG, TIFF and GIF, chosen by Clsid; JPEG takes EncoderQuality.
Status GdipGetImageEncodersSize(uint32_t *numEncoders, uint32_t *size);
Status GdipGetImageEncoders(uint32_t numEncoders, uint32_t size, ImageCodecInfo *encoders);
Status GdipSaveImageToFile(GpImage *image, const WCHAR *filename, const TGUID *clsidEncoder,
                           const EncoderParameters *encoderParams);
Status GdipSaveImageToStream(GpImage *image, IStream *stream, const TGUID *clsidEncoder,
                             const EncoderParameters *encoderParams);
/// Goes on with a file of several frames begun by GdipSaveImageToFile with EncoderSaveFlag
/// EncoderValueMultiFrame: EncoderValueFrameDimensionPage adds `newImage` as the next frame,
/// EncoderValueFlush finishes the file. GIF and TIFF write frames; other encoders NotImplemented.
Status GdipSaveAddImage(GpImage *image, GpImage *newImage, const EncoderParameters *encoderParams);

} // namespace platform
