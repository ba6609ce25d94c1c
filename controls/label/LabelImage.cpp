// Saving the gradient label as an image file through the image encoders.
#include "controls/label/AdvSmoothLabel.h"

#include "graphics/picture/BitmapStream.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasDraw.h"
#include "platform/rtl/Exceptions.h"

#include <cstdint>
#include <limits>

namespace controls {

using namespace platform;

namespace {

// The largest image saved: its 32-bit pixels must fit in a signed 32-bit byte count.
constexpr int64_t kMaxImageBytes = std::numeric_limits<int32_t>::max();

// Frees a platform object at the end of a scope, also when something raised.
template <class T> struct Owned {
    T *object;
    ~Owned() { Free(object); }
};

} // namespace

void TAdvSmoothLabel::SaveToImage(const std::string &Filename, int32_t ImageWidth,
                                  int32_t ImageHeight, graphics::TImageType ImageType,
                                  int32_t ImageQualityPercentage) {
    if (ImageWidth <= 0 || ImageHeight <= 0 ||
        int64_t(ImageWidth) * ImageHeight * 4 > kMaxImageBytes)
        throw Exception("Cannot save " + Filename + ": invalid image size " +
                        std::to_string(ImageWidth) + " x " + std::to_string(ImageHeight));
    Owned<TBitmap> drawn{Create<TBitmap>()};
    drawn.object->SetSize(Width(), Height());
    DrawLabel(*drawn.object->Canvas());
    Owned<TBitmap> sized{Create<TBitmap>()};
    sized.object->SetSize(ImageWidth, ImageHeight);
    StretchDraw(*sized.object->Canvas(), Rect(0, 0, ImageWidth, ImageHeight), *drawn.object);

    const Ref<IStream> stream = graphics::CreateStream(*sized.object);
    graphics::TGPImage image(stream.get());
    const auto quality = graphics::GetEncoderQualityParameters(ImageQualityPercentage);
    const Status status = image.Save(graphics::WideText(Filename), graphics::GetCLSID(ImageType),
                                     quality.Parameters());
    if (status != Ok)
        throw Exception("Cannot save " + Filename + ": drawing status " + std::to_string(status));
}

} // namespace controls
