#include "platform/graphics/Icon.h"

#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/LittleEndian.h"
#include "platform/graphics/PngCodec.h"
#include "platform/rtl/ClassBuilder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace platform {

PLATFORM_DESCRIBE(TIcon)

namespace {

constexpr size_t kHeader = 6, kEntry = 16;
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};

bool IsPngAt(const std::vector<uint8_t> &b, size_t offset, size_t size) {
    return size >= sizeof kPngSignature &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature),
                      b.begin() + std::ptrdiff_t(offset));
}

/// The size an icon image's own header claims, which is what its decoder allocates (the
/// directory's bytes say at most 256): a PNG's header size, or a bitmap's width and half its
/// height (colour rows, then mask rows). An image too short for either claims nothing.
QSize IconImageClaim(const std::vector<uint8_t> &b, size_t offset, size_t size) {
    const auto big32 = [&](size_t at) {
        return int64_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
    };
    const auto side = [](int64_t v) { return int(std::min<int64_t>(std::abs(v), INT32_MAX)); };
    if (IsPngAt(b, offset, size))
        return size >= 24 ? QSize(side(big32(offset + 16)), side(big32(offset + 20))) : QSize();
    if (size >= 12)
        return QSize(side(int32_t(LittleU32(b, offset + 4))),
                     side(int32_t(LittleU32(b, offset + 8)) / 2));
    return QSize();
}

} // namespace

QSize MeasureIcon(const std::vector<uint8_t> &b) {
    if (b.size() < kHeader || LittleU16(b, 0) != 0 ||
        (LittleU16(b, 2) != 1 && LittleU16(b, 2) != 2))
        throw EInvalidGraphic("Invalid icon: no icon header");
    const size_t count = LittleU16(b, 4);
    if (count == 0 || kHeader + count * kEntry > b.size())
        throw EInvalidGraphic("Invalid icon: directory beyond the data");
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeader + i * kEntry;
        const uint64_t size = LittleU32(b, at + 8), offset = LittleU32(b, at + 12);
        if (size == 0 || offset < kHeader + count * kEntry || offset + size > b.size())
            throw EInvalidGraphic("Invalid icon: image " + std::to_string(i) + " beyond the data");
        const QSize claim = IconImageClaim(b, offset, size);
        if (claim.isValid())
            RequireImageSizeAllowed(uint64_t(claim.width()), uint64_t(claim.height()), size,
                                    "icon");
    }
    const auto side = [](uint8_t v) { return v ? int(v) : 256; };
    return QSize(side(b[kHeader]), side(b[kHeader + 1]));
}

QSize TIcon::Measure(const std::vector<uint8_t> &bytes) const {
    return MeasureIcon(bytes);
}

std::optional<QImage> TIcon::DecodeLargestPng() const {
    const std::vector<uint8_t> &b = Bytes();
    if (b.size() < kHeader)
        return std::nullopt;
    const size_t count = LittleU16(b, 4);
    if (count == 0 || kHeader + count * kEntry > b.size())
        return std::nullopt;
    const auto side = [](uint8_t v) { return v ? int(v) : 256; };
    size_t best = 0;
    for (size_t i = 1; i < count; ++i) {
        const size_t at = kHeader + i * kEntry, bestAt = kHeader + best * kEntry;
        if (side(b[at]) * side(b[at + 1]) > side(b[bestAt]) * side(b[bestAt + 1]))
            best = i;
    }
    const size_t at = kHeader + best * kEntry;
    const uint64_t size = LittleU32(b, at + 8), offset = LittleU32(b, at + 12);
    if (offset + size > b.size() || !IsPngAt(b, offset, size))
        return std::nullopt;
    return DecodePng(b.data() + offset, size);
}

QImage TIcon::Decode() const {
    // Qt's readers load every image format plugin first, which costs far more than decoding: a
    // largest image stored as PNG (as large icons are) is decoded directly, the only one read.
    if (const std::optional<QImage> png = DecodeLargestPng())
        return *png;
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
