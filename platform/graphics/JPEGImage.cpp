#include "platform/graphics/JPEGImage.h"

#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/SizedData.h"
#include "platform/rtl/ClassBuilder.h"

namespace platform {

PLATFORM_DESCRIBE(TJPEGImage)

QImage TJPEGImage::Decode() const {
    return DecodeJpeg(Bytes()).convertToFormat(QImage::Format_ARGB32);
}

QSize TJPEGImage::Measure(const std::vector<uint8_t> &bytes) const {
    const QSize size = JpegSize(bytes);
    RequireImageSizeAllowed(uint64_t(size.width()), uint64_t(size.height()), bytes.size(), "JPEG");
    return size;
}

void TJPEGImage::ReadData(TStream &stream) {
    SetBytes(ReadSizedData(stream));
}

void TJPEGImage::WriteData(TStream &stream) {
    WriteSizedData(stream, Bytes());
}

} // namespace platform
