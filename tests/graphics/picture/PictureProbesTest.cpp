#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/picture/HeaderProbes.h"
#include "graphics/picture/ImageEncoders.h"
#include "tests/graphics/picture/PictureFiles.h"

#include "platform/resources/Resources.h"

#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

using namespace platform;

TEST(PictureProbes, SizesFromHeaders) {
    test::PictureFiles files;
    const std::string png = files.Encoded("a.png", itPNG, 7, 5, 0xFF00FF00);
    const std::string jpg = files.Encoded("a.jpg", itJPEG, 9, 6, 0xFF00FF00);
    const std::string gif = files.Encoded("a.gif", itGIF, 11, 4, 0xFF00FF00);
    const std::string bmp = files.Bytes("a.bmp", test::SmallBmp);
    const std::string tiff = files.Encoded("a.tiff", itTIFF, 13, 8, 0xFF00FF00);
    // Icons of 16, 32 and 256 pixels: the largest up to 128 wins.
    std::vector<uint8_t> ico = {0, 0, 1, 0, 3, 0};
    for (uint8_t size : {16, 32, 0}) {
        std::vector<uint8_t> entry(16, 0);
        entry[0] = entry[1] = size;
        ico.insert(ico.end(), entry.begin(), entry.end());
    }
    const std::string icon = files.Bytes("a.ico", ico);
    const std::string noFrame = files.Bytes("b.jpg", {0xFF, 0xD8, 0xFF, 0xD9});
    std::filesystem::permissions(bmp, std::filesystem::perms::owner_read);

    using Probe = void (*)(const std::string &, uint16_t &, uint16_t &);
    const std::tuple<Probe, std::string, uint16_t, uint16_t> cases[] = {
        {GetPNGSize, png, 7, 5},
        {GetJPGSize, jpg, 9, 6},
        {GetGIFSize, gif, 11, 4},
        {GetBMPSize, bmp, 3, 2},
        {GetTifSize, tiff, 13, 8},
        {GetICOSize, icon, 32, 32},
        {GetJPGSize, noFrame, 0, 0},
        {GetGIFSize, files.Path("none.gif"), 0, 0},
        {GetICOSize, files.Path("none.ico"), 0, 0}};
    for (const auto &[probe, path, w, h] : cases) {
        uint16_t width = 0, height = 0;
        probe(path, width, height);
        EXPECT_EQ(width, w) << path;
        EXPECT_EQ(height, h) << path;
    }
    uint16_t width = 0, height = 0;
    EXPECT_THROW(GetPNGSize(files.Path("none.png"), width, height), EStreamError);

    // A read-only bitmap and a TIFF load with their sizes; a three-letter TIFF name is not
    // probed.
    TAdvGDIPPicture picture;
    picture.LoadFromFile(bmp);
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 3);
    picture.LoadFromFile(tiff);
    EXPECT_EQ(picture.Width(), 13);
    picture.GetImageSizesFromFileName(files.Bytes("c.tif", {'I', 'I', 42, 0}));
    EXPECT_EQ(picture.Width(), 0);
}

TEST(PictureEncoders, EncodersAreFoundByMimeType) {
    EXPECT_FALSE(GetCLSID(itPNG).IsNil());
    EXPECT_NE(GetCLSID(itPNG), GetCLSID(itJPEG));
}

TEST(PictureURL, FilesAndResourcesByAddress) {
    test::PictureFiles files;
    const std::string bmp = files.Bytes("u.bmp", test::SmallBmp);
    TAdvGDIPPicture picture;
    picture.LoadFromURL("file://" + bmp);
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 3);
    TAdvGDIPPicture other;
    EXPECT_NO_THROW(other.LoadFromURL("RES://NoSuchPicture"));
    EXPECT_NO_THROW(other.LoadFromURL("http://example.invalid/a.png"));
    EXPECT_NO_THROW(other.LoadFromURL("FILE://"));
    EXPECT_TRUE(other.Empty());
    EXPECT_THROW(other.LoadFromResourceID(HInstance, 4711), EResNotFound);
}

} // namespace
} // namespace graphics
