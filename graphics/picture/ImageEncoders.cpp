#include "graphics/picture/ImageEncoders.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace graphics {

using namespace platform;

TGUID GetCLSID(TImageType imageType) {
    static const std::u16string_view mimeTypes[] = {u"image/png", u"image/bmp", u"image/jpeg",
                                                    u"image/tiff", u"image/gif"};
    uint32_t count = 0, size = 0;
    if (imageType > itGIF || GdipGetImageEncodersSize(&count, &size) != Ok || size == 0)
        return {};
    // The strings follow the records in the same buffer, so it is sized in bytes but aligned
    // for the records.
    std::vector<ImageCodecInfo> buffer(size / sizeof(ImageCodecInfo) + 1);
    if (GdipGetImageEncoders(count, size, buffer.data()) != Ok)
        return {};
    for (uint32_t i = 0; i < count; ++i)
        if (buffer[i].MimeType && buffer[i].MimeType == mimeTypes[imageType])
            return buffer[i].Clsid;
    return {};
}

TEncoderQualityParameters::TEncoderQualityParameters(int32_t quality)
    : quality_(std::clamp(quality, 0, 100)) {
    block_.Count = 1;
    block_.Parameter[0].Guid = EncoderQuality;
    block_.Parameter[0].NumberOfValues = 1;
    block_.Parameter[0].Type = EncoderParameterValueTypeLong;
    block_.Parameter[0].Value = &quality_;
}

TEncoderQualityParameters &
TEncoderQualityParameters::operator=(const TEncoderQualityParameters &other) {
    quality_ = other.quality_;
    return *this;
}

TEncoderQualityParameters GetEncoderQualityParameters(int32_t quality) {
    return TEncoderQualityParameters(quality);
}

} // namespace graphics
