#include "graphics/picture/HeaderProbes.h"

#include "platform/graphics/BmpHeader.h"
#include "platform/graphics/Graphic.h"
#include "platform/rtl/FileStream.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace graphics {

using platform::TFileStream;

namespace {

// Every probe opens its file for reading only: a read-only image is as readable as any.
std::unique_ptr<TFileStream> OpenForReading(const std::string &fileName) {
    return std::make_unique<TFileStream>(fileName,
                                         platform::fmOpenRead | platform::fmShareDenyNone);
}

// The same, or nothing when the file cannot be opened.
std::unique_ptr<TFileStream> TryOpenForReading(const std::string &fileName) {
    try {
        return OpenForReading(fileName);
    } catch (const platform::EStreamError &) {
        return nullptr;
    }
}

template <std::size_t N> bool ReadBytes(TFileStream &file, std::array<uint8_t, N> &bytes) {
    return file.Read(bytes.data(), N) == int64_t(N);
}

bool ReadByte(TFileStream &file, uint8_t &b) {
    return file.Read(&b, 1) == 1;
}

uint16_t BigEndian16(const uint8_t *p) {
    return uint16_t(p[0] << 8 | p[1]);
}
uint16_t LittleEndian16(const uint8_t *p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t LittleEndian32(const uint8_t *p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

void GetJPGSize(const std::string &FileName, uint16_t &width, uint16_t &height) {
    auto file = OpenForReading(FileName);
    std::array<uint8_t, 2> start;
    uint8_t b = 0;
    if (!ReadBytes(*file, start) || start[0] != 0xFF || start[1] != 0xD8 || !ReadByte(*file, b))
        return;
    while (b == 0xFF) {
        if (!ReadByte(*file, b))
            return;
        if (b == 0xFF)
            continue; // fill byte
        if (b >= 0xC0 && b <= 0xC2) {
            std::array<uint8_t, 7> frame; // length, precision, height, width
            if (ReadBytes(*file, frame)) {
                height = BigEndian16(&frame[3]);
                width = BigEndian16(&frame[5]);
            }
            return;
        }
        if (b == 0x01 || (b >= 0xD0 && b <= 0xD7)) {
            b = 0xFF; // a marker without a segment
            continue;
        }
        std::array<uint8_t, 2> length;
        if (!ReadBytes(*file, length))
            return;
        file->Seek(int64_t(BigEndian16(length.data())) - 2, platform::soCurrent);
        if (!ReadByte(*file, b))
            return;
    }
}

void GetPNGSize(const std::string &FileName, uint16_t &width, uint16_t &height) {
    static constexpr std::array<uint8_t, 8> signature = {0x89, 'P',  'N',  'G',
                                                         0x0D, 0x0A, 0x1A, 0x0A};
    auto file = OpenForReading(FileName);
    std::array<uint8_t, 24> header;
    if (!ReadBytes(*file, header) ||
        !std::equal(signature.begin(), signature.end(), header.begin()))
        return;
    width = BigEndian16(&header[18]);
    height = BigEndian16(&header[22]);
}

void GetGIFSize(const std::string &FileName, uint16_t &width, uint16_t &height) {
    width = height = 0;
    if (FileName.empty())
        return;
    auto file = TryOpenForReading(FileName);
    std::array<uint8_t, 13> header;
    if (!file || !ReadBytes(*file, header) || header[0] != 'G' || header[1] != 'I' ||
        header[2] != 'F')
        return;
    if (header[10] & 0x80)
        file->Seek(3 * (int64_t(1) << (1 + (header[10] & 7))), platform::soCurrent);
    for (uint8_t b = 0; ReadByte(*file, b);) {
        if (b != 0x2C)
            continue;
        std::array<uint8_t, 10> descriptor;
        if (ReadBytes(*file, descriptor)) {
            width = LittleEndian16(&descriptor[4]);
            height = LittleEndian16(&descriptor[6]);
        }
        return;
    }
}

void GetBMPSize(const std::string &FileName, uint16_t &width, uint16_t &height) {
    auto file = OpenForReading(FileName);
    std::vector<uint8_t> bytes(platform::kBmpHeaderFields);
    bytes.resize(size_t(std::max<int64_t>(0, file->Read(bytes.data(), int64_t(bytes.size())))));
    try {
        const platform::BmpHeader header = platform::ReadBmpHeader(bytes);
        width = uint16_t(header.width);
        height = uint16_t(header.height);
    } catch (const platform::EInvalidGraphic &) {
    }
}

void GetTifSize(const std::string &FileName, uint16_t &width, uint16_t &height) {
    width = height = 0;
    auto file = OpenForReading(FileName);
    std::array<uint8_t, 8> header;
    std::array<uint8_t, 2> count;
    if (!ReadBytes(*file, header))
        return;
    file->Seek(LittleEndian32(&header[4]), platform::soBeginning);
    if (!ReadBytes(*file, count))
        return;
    uint32_t w = 0xFFFFFFFF, h = 0xFFFFFFFF;
    for (int i = 0; i < LittleEndian16(count.data()); ++i) {
        std::array<uint8_t, 12> entry;
        if (!ReadBytes(*file, entry))
            return;
        const uint16_t tag = LittleEndian16(entry.data());
        if (tag == 256)
            w = LittleEndian32(&entry[8]);
        else if (tag == 257)
            h = LittleEndian32(&entry[8]);
        if (w != 0xFFFFFFFF && h != 0xFFFFFFFF) {
            width = uint16_t(std::abs(int64_t(int32_t(w))));
            height = uint16_t(std::abs(int64_t(int32_t(h))));
            return;
        }
    }
}

void GetICOSize(const std::string &FileName, uint16_t &width, uint16_t &height) {
    width = height = 0;
    auto file = TryOpenForReading(FileName);
    std::array<uint8_t, 6> header;
    if (!file || !ReadBytes(*file, header) || LittleEndian16(header.data()) != 0)
        return;
    for (int i = 0; i < LittleEndian16(&header[4]); ++i) {
        std::array<uint8_t, 16> entry;
        if (!ReadBytes(*file, entry))
            return;
        // Width byte 0 means 256, which never wins.
        if (entry[0] > width && entry[0] <= 128 && entry[1] > height && entry[1] <= 128) {
            width = entry[0];
            height = entry[1];
        }
    }
}

} // namespace graphics
