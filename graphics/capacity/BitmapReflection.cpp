#include "graphics/capacity/BitmapReflection.h"

#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "graphics/picture/BitmapStream.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace graphics {

void DrawBitmap(TGPGraphics *g, const TPoint &P, platform::TBitmap &Bitmap) {
    const platform::Ref<platform::IStream> stream = CreateStream(Bitmap);
    if (!stream)
        return;
    const TGPImage image(stream.get());
    g->DrawImage(&image, P.X, P.Y);
}

std::unique_ptr<TGPBitmap> CreateReflection(platform::TBitmap &Bitmap, int32_t OpacityStart,
                                            int32_t OpacityEnd, int32_t Height) {
    // Without ramp rows every row would be transparent (and the ramp would divide by zero).
    if (Bitmap.Empty() || Height <= 0)
        return nullptr;
    const platform::Ref<platform::IStream> stream = CreateStream(Bitmap);
    if (!stream)
        return nullptr;
    TGPBitmap source(stream.get());
    source.RotateFlip(platform::RotateNoneFlipY);
    const int32_t width = int32_t(source.GetWidth()), height = int32_t(source.GetHeight());
    auto reflection = std::make_unique<TGPBitmap>(width, height);
    if (!reflection->Native())
        throw platform::Exception("Could not allocate memory for reflection image");
    for (int32_t i = 0; i < std::min(height, Height); ++i) {
        const double ramp =
            double(Height - i) / Height * OpacityStart + double(i) / Height * OpacityEnd;
        const int32_t f = std::clamp(Round(ramp), 0, 255);
        for (int32_t x = 0; x < width; ++x) {
            ARGB pixel = 0;
            source.GetPixel(x, i, pixel);
            if (const uint8_t a = GetAlpha(pixel); a != 0)
                reflection->SetPixel(x, i,
                                     MakeColor(uint8_t(Round(f / 255.0 * a)), GetRed(pixel),
                                               GetGreen(pixel), GetBlue(pixel)));
        }
    }
    return reflection;
}

} // namespace graphics
