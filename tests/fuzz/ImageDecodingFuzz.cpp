// libFuzzer target for the flat drawing API's picture decoding: any bytes given to
// GdipLoadImageFromStream (JPEG, PNG, GIF, BMP, ICO, TIFF, told by their signature) either
// load a picture within the picture limits, which then draws, or are refused with a status;
// nothing crashes, leaks or allocates what a header only claims.
#include "platform/gdiplus/Gdiplus.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/rtl/ComStream.h"

#include <cstdint>
#include <cstdlib>

using namespace platform;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const GdiplusStartupInput input{1, nullptr, -1, 0};
    static uintptr_t token = 0;
    GdiplusStartup(&token, &input, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Ref<IStream> stream;
    if (CreateStreamOnHGlobal(nullptr, true, stream) != S_OK)
        return 0;
    stream->Write(data, uint32_t(size), nullptr);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    GpImage *image = nullptr;
    if (GdipLoadImageFromStream(stream.get(), &image) != Ok)
        return 0;
    uint32_t width = 0, height = 0;
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    if (!ImageSizeAllowed(width, height, size))
        std::abort(); // a picture beyond the limits for its file was decoded
    // Drawn twice into a surface of several row bands: scaled to fit it, and at its own size,
    // where most of a large picture falls outside.
    constexpr int kSurfaceWidth = 160, kSurfaceHeight = 120;
    GpBitmap *surface = nullptr;
    GpGraphics *graphics = nullptr;
    GdipCreateBitmapFromScan0(kSurfaceWidth, kSurfaceHeight, 0, PixelFormat32bppARGB, nullptr,
                              &surface);
    GdipGetImageGraphicsContext(surface, &graphics);
    GdipDrawImageRect(graphics, image, 0, 0, kSurfaceWidth, kSurfaceHeight);
    GdipDrawImageI(graphics, image, 0, 0);
    GdipDeleteGraphics(graphics);
    GdipDisposeImage(surface);
    GdipDisposeImage(image);
    return 0;
}
