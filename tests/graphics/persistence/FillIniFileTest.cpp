#include "graphics/fill/GDIPFill.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "tests/graphics/persistence/NewFill.h"
#include "tests/graphics/support/ChangeCount.h"
#include "tests/graphics/support/Surface.h"
#include "tests/support/ForgedPictures.h"

#include "platform/rtl/IniFile.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace graphics {
namespace {

using test::NewFill;

std::vector<uint8_t> BytesOf(TAdvGDIPPicture &picture) {
    platform::TMemoryStream stream;
    picture.SaveToStream(stream);
    return stream.Bytes();
}

void LoadBytes(TAdvGDIPPicture &picture, const std::vector<uint8_t> &bytes) {
    platform::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    picture.LoadFromStream(stream);
}

// An ini file of its own per test, removed afterwards.
class FillIniFile : public testing::Test {
protected:
    void TearDown() override { std::remove(path.c_str()); }
    void WriteText(const std::string &text) { std::ofstream(path, std::ios::binary) << text; }
    std::string ReadText() const {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    const std::string path = testing::TempDir() + "fill-" + std::to_string(::getpid()) + "-" +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
};

TEST_F(FillIniFile, WritesEveryKeyInOrderAndReadsBackAnEqualFill) {
    auto saved = NewFill();
    saved->SetColor(0x102030);
    saved->SetColorTo(platform::clNone);
    saved->SetColorMirror(0x405060);
    saved->SetGradientType(gtAngle);
    saved->SetGradientMirrorType(gtHatch);
    saved->SetHatchStyle(7);
    saved->SetHatchStyleMirror(9);
    saved->SetBackGroundPictureMode(pmInsideFill);
    saved->SetBackGroundPicturePosition(ppCustom);
    saved->SetBackGroundPictureLeft(-4);
    saved->SetBackGroundPictureTop(5);
    saved->SetPicturePosition(ppStretched);
    saved->SetPictureLeft(6);
    saved->SetPictureTop(-7);
    saved->SetPictureWidth(80);
    saved->SetPictureHeight(90);
    saved->SetOpacity(1);
    saved->SetOpacityTo(2);
    saved->SetOpacityMirror(3);
    saved->SetOpacityMirrorTo(4);
    saved->SetBorderColor(0xABCDEF);
    saved->SetBorderOpacity(5);
    saved->SetBorderWidth(3);
    saved->SetRounding(12);
    saved->SetRoundingType(rtLeft);
    saved->SetShadowOffset(4);
    saved->SetShadowColor(0x00FF00);
    saved->SetAngle(135);
    saved->SetGlow(gmRadialGradient);
    saved->SetGlowGradientColor(0x111111);
    saved->SetGlowRadialColor(0x222222);
    LoadBytes(*saved->Picture(), {0x0A, 0xFF, 0x00});
    LoadBytes(*saved->BackGroundPicture(), {0xDE, 0xAD});
    saved->SaveToFile(path, "Fill");

    const std::string text = ReadText();
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            keys.push_back(line.substr(0, eq));
    const std::vector<std::string> expected = {"Color",
                                               "ColorTo",
                                               "ColorMirror",
                                               "ColorMirrorTo",
                                               "GradientType",
                                               "GradientMirrorType",
                                               "HatchStyle",
                                               "HatchStyleMirror",
                                               "BackGroundPictureMode",
                                               "BackGroundPicturePosition",
                                               "BackGroundPictureLeft",
                                               "BackGroundPictureTop",
                                               "PicturePosition",
                                               "PictureLeft",
                                               "PictureTop",
                                               "PictureSize",
                                               "PictureWidth",
                                               "PictureHeight",
                                               "Opacity",
                                               "OpacityTo",
                                               "OpacityMirror",
                                               "OpacityMirrorTo",
                                               "BorderColor",
                                               "BorderOpacity",
                                               "BorderWidth",
                                               "Rounding",
                                               "RoundingType",
                                               "ShadowOffset",
                                               "ShadowColor",
                                               "Angle",
                                               "Glow",
                                               "GlowGradientColor",
                                               "GlowRadialColor",
                                               "Picture",
                                               "BackgroundPicture",
                                               "BackgroundPictureSize"};
    EXPECT_EQ(keys, expected) << text;
    EXPECT_NE(text.find("ColorTo=536870911\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Picture=0AFF00\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PictureSize=6\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("BackgroundPicture=DEAD\r\nBackgroundPictureSize=4\r\n"), std::string::npos)
        << text;

    auto loaded = NewFill();
    loaded->LoadFromFile(path, "Fill");
    // Equal fills write equal sections.
    const std::string again = path + ".again";
    loaded->SaveToFile(again, "Fill");
    std::ostringstream reread;
    reread << std::ifstream(again, std::ios::binary).rdbuf();
    std::remove(again.c_str());
    EXPECT_EQ(reread.str(), text);
    EXPECT_EQ(BytesOf(*loaded->Picture()), (std::vector<uint8_t>{0x0A, 0xFF, 0x00}));
    EXPECT_EQ(loaded->GradientType(), gtAngle);
    EXPECT_EQ(loaded->Glow(), gmRadialGradient);
}

TEST_F(FillIniFile, EmptyPicturesAndMissingKeysKeepTheTargetsValues) {
    NewFill()->SaveToFile(path, "Fill");
    EXPECT_NE(ReadText().find("Picture=\r\n"), std::string::npos);
    EXPECT_NE(ReadText().find("PictureSize=0\r\n"), std::string::npos);

    WriteText("[Fill]\nColor=255\nPictureSize=0\nPicture=\n");
    auto fill = NewFill();
    fill->SetAngle(33);
    LoadBytes(*fill->Picture(), {1, 2});
    test::ChangeCount changes;
    fill->OnChange = changes.Bind();
    fill->LoadFromFile(path, "Fill");
    EXPECT_EQ(fill->Color(), 255);
    EXPECT_EQ(fill->Angle(), 33);
    EXPECT_EQ(BytesOf(*fill->Picture()), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(changes.Count, 1);
}

TEST_F(FillIniFile, ValuesAreStoredAsReadWithoutRangeChecks) {
    WriteText("[Fill]\nRoundingType=258\nOpacity=-1\nGradientType=77\nGlow=9\n"
              "Picture=0aff\nPictureSize=4\n");
    auto fill = NewFill();
    fill->LoadFromFile(path, "Fill");
    EXPECT_EQ(int(fill->RoundingType()), 2) << "low byte";
    EXPECT_EQ(fill->Opacity(), 255);
    EXPECT_EQ(uint32_t(fill->GradientType()), 77u);
    EXPECT_EQ(int(fill->Glow()), 9);
    EXPECT_EQ(BytesOf(*fill->Picture()), (std::vector<uint8_t>{0x0A, 0xFF})) << "lower case";

    // A gradient kind out of range paints nothing.
    test::Surface surface(40, 30);
    fill->Fill(&surface.Graphics, TGPRectF{5, 5, 30, 20});
    EXPECT_EQ(surface.Pixels(), test::Surface(40, 30).Pixels());
}

TEST_F(FillIniFile, MalformedPictureTextRaisesNoHexNumberAndKeepsWhatWasRead) {
    const char *const cases[] = {
        "Picture=0AFF00\nPictureSize=8\n", // claims more than stored
        "Picture=0AFF00\nPictureSize=5\n", // odd length
        "Picture=0AXF\nPictureSize=4\n",   // no digit
        "PictureSize=2147483647\n",        // huge claim, no text
        "BackgroundPicture=AB\nBackgroundPictureSize=2000000000\n",
    };
    for (const char *section : cases) {
        WriteText(std::string("[Fill]\nColor=17\n") + section);
        auto fill = NewFill();
        try {
            fill->LoadFromFile(path, "Fill");
            ADD_FAILURE() << "no error for " << section;
        } catch (const platform::EConvertError &e) {
            EXPECT_EQ(e.Message(), "No Hex-Number") << section;
        }
        EXPECT_EQ(fill->Color(), 17) << "settings read before stay";
        EXPECT_TRUE(fill->Picture()->Empty()) << section;
    }
}

// A stored picture whose header claims 16000 x 16000 pixels is refused before decoding.
TEST_F(FillIniFile, APictureClaimingTooManyPixelsIsRefusedBeforeDecoding) {
    const std::vector<uint8_t> huge = ::test::PictureClaiming("jpeg", 16000, 16000);
    std::string hex;
    for (uint8_t byte : huge)
        hex += "0123456789ABCDEF"[byte >> 4], hex += "0123456789ABCDEF"[byte & 15];
    WriteText("[Fill]\nPicture=" + hex + "\nPictureSize=" + std::to_string(hex.size()) + "\n");
    auto fill = NewFill();
    fill->LoadFromFile(path, "Fill");
    ASSERT_FALSE(fill->Picture()->Empty());
    ASSERT_NE(nullptr, fill->Picture()->DecodedImage());
    EXPECT_EQ(nullptr, fill->Picture()->DecodedImage()->Native()) << "refused, not decoded";
    test::Surface surface(40, 30);
    fill->Fill(&surface.Graphics, TGPRectF{5, 5, 30, 20}); // draws the rest, not the picture
}

TEST_F(FillIniFile, AFailedWriteRaisesNamingTheFile) {
    const std::string unwritable = testing::TempDir() + "no-such-directory/fill.ini";
    try {
        NewFill()->SaveToFile(unwritable, "Fill");
        ADD_FAILURE() << "no error";
    } catch (const platform::EIniFileException &e) {
        EXPECT_NE(e.Message().find(unwritable), std::string::npos) << e.Message();
    }
}

} // namespace
} // namespace graphics
