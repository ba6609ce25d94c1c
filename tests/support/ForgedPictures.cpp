#include "tests/support/ForgedPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstring>
#include <string_view>

namespace test {
namespace {

void PutBE(std::vector<uint8_t> &b, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + size_t(i)] = uint8_t(value >> (8 * (bytes - 1 - i)));
}

void PutLE(std::vector<uint8_t> &b, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + size_t(i)] = uint8_t(value >> (8 * i));
}

uint32_t GetLE(const std::vector<uint8_t> &b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | b[at + size_t(i)];
    return value;
}

uint32_t Crc32(const uint8_t *data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void ClaimJpeg(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    for (size_t i = 0; i + 8 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] >= 0xC0 && b[i + 1] <= 0xC2) {
            PutBE(b, i + 5, h, 2);
            PutBE(b, i + 7, w, 2);
        }
}

void ClaimPng(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    PutBE(b, 16, w, 4); // IHDR data starts after the signature, length and type
    PutBE(b, 20, h, 4);
    PutBE(b, 29, Crc32(b.data() + 12, 17), 4);
}

// Qt writes no GIF: one pixel by hand, its screen and image claiming the size.
const std::vector<uint8_t> kOnePixelGif = {
    'G',  'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0,    0, 0xFF, 0xFF,
    0xFF, 0x2C, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 0x01, 0, 0x3B};

void ClaimGif(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    PutLE(b, 6, w, 2); // the logical screen
    PutLE(b, 8, h, 2);
    PutLE(b, 24, w, 2); // the image
    PutLE(b, 26, h, 2);
}

void ClaimBmp(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    PutLE(b, 18, w, 4);
    PutLE(b, 22, h, 4);
}

void ClaimTiff(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    const size_t ifd = GetLE(b, 4, 4); // Qt writes little-endian TIFF
    const uint32_t entries = GetLE(b, ifd, 2);
    for (uint32_t e = 0; e < entries; ++e) {
        const size_t at = ifd + 2 + 12 * e;
        const uint32_t tag = GetLE(b, at, 2);
        const int bytes = GetLE(b, at + 2, 2) == 3 ? 2 : 4; // SHORT or LONG
        if (tag == 256)
            PutLE(b, at + 8, w, bytes);
        else if (tag == 257)
            PutLE(b, at + 8, h, bytes);
    }
}

// Qt writes an icon's image as a bitmap: a 40-byte header whose height counts the colour rows
// and the mask rows.
void ClaimIco(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    const size_t image = GetLE(b, 18, 4);
    PutLE(b, image + 4, w, 4);
    PutLE(b, image + 8, 2 * uint32_t(h), 4);
}

// An icon of one PNG image: the directory, then a PNG claiming the size.
void ClaimIcoPng(std::vector<uint8_t> &b, uint16_t w, uint16_t h) {
    ClaimPng(b, w, h);
    std::vector<uint8_t> icon = {0, 0, 1, 0, 1, 0, 8, 8, 0, 0, 1, 0, 32, 0};
    icon.resize(22);
    PutLE(icon, 14, uint32_t(b.size()), 4);
    PutLE(icon, 18, 22, 4);
    b.insert(b.begin(), icon.begin(), icon.end());
}

} // namespace

std::vector<uint8_t> PictureClaiming(const char *format, uint16_t width, uint16_t height) {
    static const struct {
        std::string_view format;
        const char *written; // Qt's writer of the picture forged, or none for the GIF
        void (*claim)(std::vector<uint8_t> &, uint16_t, uint16_t);
    } forgers[] = {{"jpeg", "jpeg", ClaimJpeg},    {"png", "png", ClaimPng},
                   {"gif", nullptr, ClaimGif},     {"bmp", "bmp", ClaimBmp},
                   {"tiff", "tiff", ClaimTiff},    {"ico", "ico", ClaimIco},
                   {"ico-png", "png", ClaimIcoPng}};
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (const auto &forger : forgers) {
        if (forger.format != format)
            continue;
        std::vector<uint8_t> bytes = kOnePixelGif;
        if (forger.written) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, forger.written);
            if (!writer.write(image))
                return {};
            bytes.assign(buffer.data().begin(), buffer.data().end());
        }
        forger.claim(bytes, width, height);
        return bytes;
    }
    return {};
}

const std::vector<PictureClaim> &PictureClaims() {
    static const std::vector<PictureClaim> claims = {
        {8, 8, true},
        {4000, 4000, false},   // 16 megapixels from a file of a few hundred bytes
        {16000, 16000, false}, // beyond the pixel limit whatever the file
    };
    return claims;
}

} // namespace test
