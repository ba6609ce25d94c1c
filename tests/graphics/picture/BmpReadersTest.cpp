// The BMP readers of every layer read one header: they take and refuse the same files and
// report the same depth.
#include "graphics/picture/HeaderProbes.h"
#include "tests/graphics/picture/PictureFiles.h"

#include "platform/gdiplus/Gdiplus.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Graphic.h"
#include "platform/rtl/ComStream.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace graphics {
namespace {

using namespace platform;

// The file header and an info header of `infoSize` bytes that claims a 3 x 2 picture, with
// the file cut where that header ends: the bit count lies beyond a header under 16 bytes.
std::vector<uint8_t> ShortInfoHeader(uint8_t infoSize) {
    std::vector<uint8_t> b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  infoSize,
                              0,   0,   0, 3, 0, 0, 0, 2, 0, 0, 0,  1, 0, 24, 0};
    b.resize(14 + size_t(infoSize));
    return b;
}

// SmallBmp's pixels under the 12-byte header of the oldest files.
std::vector<uint8_t> CoreHeader() {
    constexpr uint8_t header[] = {'B', 'M', 50, 0, 0, 0, 0, 0, 0, 0, 26, 0,  0,
                                  0,   12,  0,  0, 0, 3, 0, 2, 0, 1, 0,  24, 0};
    std::vector<uint8_t> b(test::SmallBmp.end() - (50 - 26) - 26, test::SmallBmp.end());
    std::copy(std::begin(header), std::end(header), b.begin());
    return b;
}

// The file loaded through the flat drawing API: its depth in bits, or none when refused.
std::optional<int> LoadedDepth(const std::vector<uint8_t> &bytes, QSize &size) {
    Ref<IStream> stream;
    if (CreateStreamOnHGlobal(nullptr, true, stream) != S_OK)
        return std::nullopt;
    stream->Write(bytes.data(), uint32_t(bytes.size()), nullptr);
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    GpImage *image = nullptr;
    if (GdipLoadImageFromStream(stream.get(), &image) != Ok)
        return std::nullopt;
    int format = 0;
    uint32_t width = 0, height = 0;
    GdipGetImagePixelFormat(image, &format);
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
    GdipDisposeImage(image);
    size = QSize(int(width), int(height));
    return (format >> 8) & 0xFF; // the depth's bits of the format
}

TEST(BmpReaders, TakeAndRefuseTheSameFilesAlike) {
    const std::vector<uint8_t> &full = test::SmallBmp;
    const struct {
        const char *what;
        std::vector<uint8_t> bytes;
        std::optional<int> depth; // none: every reader refuses the file
    } cases[] = {
        {"40-byte info header", full, 24},
        {"12-byte core header", CoreHeader(), 24},
        {"13-byte info header, 27 bytes", ShortInfoHeader(13), std::nullopt},
        {"14-byte info header, 28 bytes", ShortInfoHeader(14), std::nullopt},
        {"15-byte info header, 29 bytes", ShortInfoHeader(15), std::nullopt},
        {"40-byte info header cut after 40 bytes",
         std::vector<uint8_t>(full.begin(), full.begin() + 40), std::nullopt},
    };
    test::PictureFiles files;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.depth) {
            EXPECT_EQ(QSize(3, 2), DecodeBmp(c.bytes).size());
        } else {
            EXPECT_THROW(DecodeBmp(c.bytes), EInvalidGraphic);
        }
        QSize loaded;
        EXPECT_EQ(c.depth, LoadedDepth(c.bytes, loaded));
        if (c.depth) {
            EXPECT_EQ(QSize(3, 2), loaded);
        }
        constexpr uint16_t untouched = 0xBEEF;
        uint16_t width = untouched, height = untouched;
        GetBMPSize(files.Bytes("probe.bmp", c.bytes), width, height);
        EXPECT_EQ(c.depth ? QSize(3, 2) : QSize(untouched, untouched), QSize(width, height));
    }
}

} // namespace
} // namespace graphics
