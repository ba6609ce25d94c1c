// Exporting the gauge as an image file.
#include "controls/gauge/AdvSmoothGauge.h"

#include "graphics/picture/BitmapStream.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Utf16.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/rtl/Exceptions.h"

#include <memory>

namespace controls {

using namespace graphics;
using namespace platform;

namespace {

// The largest side a bitmap may have.
constexpr int32_t kMaxImageSide = 32767;

bool ValidSide(int32_t side) {
    return side > 0 && side <= kMaxImageSide;
}

[[noreturn]] void SaveFailed(const std::string &filename, const std::string &reason) {
    throw Exception("Cannot save the gauge to \"" + filename + "\": " + reason);
}

} // namespace

void TAdvSmoothGauge::SaveToImage(const std::string &Filename, int32_t ImageWidth,
                                  int32_t ImageHeight, TImageType ImageType,
                                  int32_t ImageQualityPercentage) {
    // Checked before anything is allocated: a failed save must never pass unnoticed.
    if (!ValidSide(ImageWidth) || !ValidSide(ImageHeight))
        SaveFailed(Filename, "invalid image size " + std::to_string(ImageWidth) + " x " +
                                 std::to_string(ImageHeight));
    if (!ValidSide(Width()) || !ValidSide(Height()))
        SaveFailed(Filename, "the gauge has no area");
    const std::unique_ptr<TBitmap> picture(Create<TBitmap>());
    picture->SetSize(Width(), Height());
    DrawGauge(picture->Canvas(), Bounds(0, 0, Width(), Height()));
    const std::unique_ptr<TBitmap> sized(Create<TBitmap>());
    sized->SetSize(ImageWidth, ImageHeight);
    StretchDraw(*sized->Canvas(), Rect(0, 0, ImageWidth, ImageHeight), *picture);
    const Ref<IStream> stream = CreateStream(*sized);
    if (!stream)
        SaveFailed(Filename, "no stream for the picture");
    TGPImage image(stream.get());
    const TGUID encoder = GetCLSID(ImageType);
    if (encoder.IsNil())
        SaveFailed(Filename, "no encoder for the image type");
    const TEncoderQualityParameters quality = GetEncoderQualityParameters(ImageQualityPercentage);
    const Status status = image.Save(ToUtf16(Filename), encoder, quality.Parameters());
    if (status != Ok)
        SaveFailed(Filename, "drawing status " + std::to_string(int(status)));
}

} // namespace controls
