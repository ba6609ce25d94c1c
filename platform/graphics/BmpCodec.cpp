#include "platform/graphics/BmpCodec.h"

#include "platform/graphics/BmpHeader.h"
#include "platform/graphics/Graphic.h"
#include "platform/graphics/ImageLimits.h"
#include "platform/graphics/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kFileHeader = kBmpFileHeader;
constexpr uint32_t kInfoHeader = 40;
enum : uint32_t { BI_RGB = 0, BI_BITFIELDS = 3 };

[[noreturn]] void Invalid(const std::string &why) {
    throw EInvalidGraphic("Invalid bitmap: " + why);
}

// Scales the bits of a channel mask to 0..255.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
    if (!mask)
        return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t max = mask >> shift;
    return uint8_t(((pixel & mask) >> shift) * 255 / max);
}

} // namespace

QImage DecodeBmp(const std::vector<uint8_t> &b) {
    const BmpHeader header = ReadBmpHeader(b);
    const uint64_t pixelOffset = header.pixelOffset;
    const uint32_t headerSize = header.infoSize;
    if (kFileHeader + uint64_t(headerSize) > b.size())
        Invalid("bad header size");
    const bool core = header.core;
    const int64_t width = header.width, rawHeight = header.height;
    const uint32_t bpp = header.bitsPerPixel, compression = header.compression;
    const uint32_t colorsUsed = header.colorsUsed;
    const int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (width <= 0 || height <= 0)
        Invalid("size " + std::to_string(width) + " x " + std::to_string(rawHeight));
    RequireImageSizeAllowed(uint64_t(width), uint64_t(height), b.size(), "bitmap");
    static const uint32_t kDepths[] = {1, 4, 8, 16, 24, 32};
    if (std::find(std::begin(kDepths), std::end(kDepths), bpp) == std::end(kDepths))
        Invalid(std::to_string(bpp) + " bits per pixel");
    if (compression != BI_RGB && !(compression == BI_BITFIELDS && (bpp == 16 || bpp == 32)))
        Invalid("compression " + std::to_string(compression));

    // Channel masks: given after the 40-byte header (or inside a larger one) for bit fields.
    static const uint32_t kMasks16[4] = {0x7C00, 0x03E0, 0x001F, 0};
    static const uint32_t kMasks32[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    uint32_t masks[4];
    std::memcpy(masks, bpp == 32 ? kMasks32 : kMasks16, sizeof masks);
    size_t paletteAt = kFileHeader + headerSize;
    if (compression == BI_BITFIELDS) {
        const size_t at = kFileHeader + (headerSize >= 52 ? 40 : headerSize);
        if (at + 12 > b.size())
            Invalid("masks beyond the data");
        for (int i = 0; i < 3; ++i)
            masks[i] = LittleU32(b, at + size_t(i) * 4);
        masks[3] = headerSize >= 56 ? LittleU32(b, at + 12) : 0;
        if (headerSize < 52)
            paletteAt += 12;
    }
    std::vector<QRgb> palette;
    if (bpp <= 8) {
        const uint32_t most = 1u << bpp;
        if (colorsUsed > most)
            Invalid("palette of " + std::to_string(colorsUsed) + " colours");
        const size_t count = colorsUsed ? colorsUsed : most;
        const size_t entry = core ? 3 : 4;
        if (paletteAt + count * entry > b.size())
            Invalid("palette beyond the data");
        for (size_t i = 0; i < count; ++i) {
            const size_t at = paletteAt + i * entry;
            palette.push_back(qRgb(b[at + 2], b[at + 1], b[at]));
        }
    }
    const uint64_t stride = (uint64_t(width) * bpp + 31) / 32 * 4;
    if (pixelOffset < kFileHeader + headerSize ||
        pixelOffset + stride * uint64_t(height) > b.size())
        Invalid("pixels beyond the data");

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        throw EOutOfMemory("Out of memory for a bitmap");
    bool anyAlpha = false;
    for (int64_t y = 0; y < height; ++y) {
        const uint8_t *row = b.data() + pixelOffset + stride * uint64_t(y);
        auto *out =
            reinterpret_cast<QRgb *>(image.scanLine(int(rawHeight < 0 ? y : height - 1 - y)));
        for (int64_t x = 0; x < width; ++x) {
            QRgb pixel;
            if (bpp <= 8) {
                const uint64_t bit = uint64_t(x) * bpp;
                const uint32_t index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                pixel = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
            } else if (bpp == 24) {
                pixel = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            } else {
                const size_t bytes = bpp / 8;
                uint32_t v = 0;
                for (size_t k = 0; k < bytes; ++k)
                    v |= uint32_t(row[size_t(x) * bytes + k]) << (8 * k);
                const uint8_t alpha = Channel(v, masks[3]);
                anyAlpha = anyAlpha || alpha != 0;
                pixel = qRgba(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]),
                              masks[3] ? alpha : 255);
            }
            out[x] = pixel;
        }
    }
    // A 32-bit file whose fourth bytes are all zero holds no alpha: it is opaque.
    if (bpp == 32 && masks[3] && !anyAlpha)
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] |= 0xFF000000u;
        }
    return image;
}

std::vector<uint8_t> EncodeBmp(const QImage &source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const uint32_t width = uint32_t(image.width()), height = uint32_t(image.height());
    const uint32_t pixels = width * height * 4;
    const uint32_t offset = uint32_t(kFileHeader) + kInfoHeader;
    std::vector<uint8_t> b(offset + size_t(pixels));
    const auto put16 = [&](size_t at, uint32_t v) {
        b[at] = uint8_t(v);
        b[at + 1] = uint8_t(v >> 8);
    };
    const auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v);
        put16(at + 2, v >> 16);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, offset + pixels);
    put32(10, offset);
    put32(14, kInfoHeader);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, 32);
    put32(34, pixels);
    put32(38, 3780); // 96 pixels per inch
    put32(42, 3780);
    for (uint32_t y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(int(height - 1 - y)));
        uint8_t *out = b.data() + offset + size_t(y) * width * 4;
        for (uint32_t x = 0; x < width; ++x) {
            out[x * 4] = uint8_t(qBlue(line[x]));
            out[x * 4 + 1] = uint8_t(qGreen(line[x]));
            out[x * 4 + 2] = uint8_t(qRed(line[x]));
            out[x * 4 + 3] = uint8_t(qAlpha(line[x]));
        }
    }
    return b;
}

} // namespace platform
