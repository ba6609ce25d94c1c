#include "platform/graphics/Icon.h"

#include "platform/rtl/ClassBuilder.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

PLATFORM_DESCRIBE(TIcon)

namespace {

constexpr size_t kHeader = 6, kEntry = 16;

uint32_t U16(const std::vector<uint8_t> &b, size_t at) {
    return uint32_t(b[at] | b[at + 1] << 8);
}
uint32_t U32(const std::vector<uint8_t> &b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

} // namespace

QSize TIcon::Measure(const std::vector<uint8_t> &b) const {
    if (b.size() < kHeader || U16(b, 0) != 0 || (U16(b, 2) != 1 && U16(b, 2) != 2))
        throw EInvalidGraphic("Invalid icon: no icon header");
    const size_t count = U16(b, 4);
    if (count == 0 || kHeader + count * kEntry > b.size())
        throw EInvalidGraphic("Invalid icon: directory beyond the data");
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeader + i * kEntry;
        const uint64_t size = U32(b, at + 8), offset = U32(b, at + 12);
        if (size == 0 || offset < kHeader + count * kEntry || offset + size > b.size())
            throw EInvalidGraphic("Invalid icon: image " + std::to_string(i) + " beyond the data");
    }
    const auto side = [](uint8_t v) { return v ? int(v) : 256; };
    return QSize(side(b[kHeader]), side(b[kHeader + 1]));
}

QImage TIcon::Decode() const {
    QByteArray data(reinterpret_cast<const char *>(Bytes().data()), qsizetype(Bytes().size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    QImage best;
    do {
        const QImage image = reader.read();
        if (image.width() * image.height() > best.width() * best.height())
            best = image;
    } while (reader.jumpToNextImage());
    if (best.isNull())
        throw EInvalidGraphic("Invalid icon: no image decodes");
    return best.convertToFormat(QImage::Format_ARGB32);
}

} // namespace platform
