#include "tests/controls/gauge/GaugeFixture.h"

#include "graphics/wrappers/GPImage.h"

#include "platform/gdi/Utf16.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Reader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace gaugetest {

using namespace controls;
using namespace platform;

namespace {

// The main window's gauge as its layout stores it.
const char *const kStoredGauge =
    "object ga1: TAdvSmoothGauge\n"
    "  Left = 303\n  Top = 44\n  Width = 280\n  Height = 280\n"
    "  AnimationFactor = 8\n  Value = 50.0\n  DialText = 'Level'\n  ValueFormat = '000'\n"
    "  Digit.BackGroundColor = clBlack\n  Digit.Color = clRed\n"
    "  InnerCircle.Color = 5066061\n  OuterCircle.Color = clGray\n  OuterRim.Color = clBlack\n"
    "  DivisionColor = clWhite\n  DivisionWidth = 1\n  SubDivisionColor = clGray\n"
    "  SubDivisionCount = 1\n  ValueFont.Color = clWhite\n  ValueFont.Name = 'Arial'\n"
    "  Font.Color = clWhite\n  Font.Name = 'Tahoma'\n"
    "  Needle.InnerCenterColor = clMedGray\n  Needle.InnerCenterColorTo = clMedGray\n"
    "  Needle.OuterCenterColor = clBlack\n  Needle.OuterCenterColorTo = clGray\n"
    "  Needle.OuterCenterOpacity = 255\n"
    "  Arc.Color = 5723991\n  Arc.Width = 0.02\n  Arc.Opacity = 150\n"
    "  Arc.Threshold.Color = clMaroon\n  Arc.Threshold.Center = 95.0\n"
    "  Arc.Threshold.Span = 10\n  Arc.Threshold.EndValue = 100.0\n"
    "  TabStop = False\nend\n";

std::vector<int> Digits(const std::vector<TReadoutDigit> &layout) {
    std::vector<int> digits;
    for (const TReadoutDigit &d : layout)
        digits.push_back(d.Digit);
    return digits;
}

} // namespace

class GaugePaintTest : public testing::Test {
protected:
    void SetUp() override {
        gauge = static_cast<TAdvSmoothGauge *>(ReadComponentText(kStoredGauge, nullptr));
        ASSERT_NE(gauge, nullptr);
    }
    void TearDown() override {
        SetDecimalSeparator('.');
        Free(gauge);
    }
    TAdvSmoothGauge *gauge = nullptr;
};

TEST_F(GaugePaintTest, ReadoutDigitsAndPlaces) {
    const std::vector<TReadoutDigit> three = gauge->ReadoutLayout("050", 112);
    EXPECT_EQ(Digits(three), (std::vector<int>{0, 5, 0}));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NEAR(84 + three[0].X, 114.8, 1e-9);
    EXPECT_NEAR(84 + three[1].X, 131.6, 1e-9);
    EXPECT_NEAR(84 + three[2].X, 148.4, 1e-9);
    EXPECT_EQ(Digits(gauge->ReadoutLayout(FormatFloat("000", 7.6), 112)),
              (std::vector<int>{0, 0, 8}));
    EXPECT_EQ(Digits(gauge->ReadoutLayout("-05", 112)), (std::vector<int>{-1, 0, 5}));
    // Other characters are left out without a gap.
    const std::vector<TReadoutDigit> percent = gauge->ReadoutLayout("5%0", 112);
    EXPECT_EQ(Digits(percent), (std::vector<int>{5, 0}));
    EXPECT_NEAR(percent[1].X - percent[0].X, 280 / 250.0 * 15, 1e-9);
}

TEST_F(GaugePaintTest, DecimalPointGoesOnTheDigitBeforeTheSeparator) {
    struct Case {
        char separator;
        const char *text;
        std::vector<bool> points;
    } cases[] = {
        {'.', "050.00", {false, false, true, false, false}},
        {',', "050,00", {false, false, true, false, false}},
        {',', "050.00", {false, false, false, false, false}}, // not the process separator
        {'.', "05.", {false, false}},                         // a separator in last place
    };
    for (const Case &c : cases) {
        SetDecimalSeparator(c.separator);
        std::vector<bool> points;
        for (const TReadoutDigit &d : gauge->ReadoutLayout(c.text, 112))
            points.push_back(d.DecimalPoint);
        EXPECT_EQ(points, c.points) << c.text << " " << c.separator;
    }
}

TEST_F(GaugePaintTest, SavesPngBmpAndJpegOfTheAskedSize) {
    const std::filesystem::path dir = testing::TempDir();
    const struct {
        graphics::TImageType type;
        const char *name;
    } files[] = {{graphics::itPNG, "gauge.png"},
                 {graphics::itBMP, "gauge.bmp"},
                 {graphics::itJPEG, "gauge.jpg"}};
    for (const auto &f : files) {
        const std::string path = (dir / f.name).string();
        gauge->SaveToImage(path, 140, 120, f.type, 90);
        graphics::TGPImage decoded(ToUtf16(path));
        EXPECT_EQ(decoded.GetWidth(), 140u) << f.name;
        EXPECT_EQ(decoded.GetHeight(), 120u) << f.name;
    }
}

TEST_F(GaugePaintTest, SaveFailuresRaiseNamingTheFile) {
    const struct {
        const char *file;
        int width, height;
    } cases[] = {{"/tmp/gauge-zero.png", 0, 10},
                 {"/tmp/gauge-negative.png", 10, -1},
                 {"/tmp/gauge-huge.png", 40000, 10},
                 {"/no/such/folder/gauge.png", 10, 10}};
    for (const auto &c : cases) {
        try {
            gauge->SaveToImage(c.file, c.width, c.height, graphics::itPNG, 100);
            ADD_FAILURE() << c.file << " saved";
        } catch (const Exception &e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

// The dial's layers are kept between paints: after each change the gauge that kept them paints
// exactly as a gauge read afresh and given all changes so far.
TEST_F(GaugePaintTest, KeptDialLayersPaintAsAFreshGauge) {
    const auto picture = [](TAdvSmoothGauge &g) {
        const std::string path = (std::filesystem::path(testing::TempDir()) / "kept.png").string();
        g.SaveToImage(path, g.Width(), g.Height(), graphics::itPNG, 100);
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::function<void(TAdvSmoothGauge &)> changes[] = {
        [](TAdvSmoothGauge &g) { g.SetValue(73); },
        [](TAdvSmoothGauge &g) { g.Needle()->SetInnerCenterColor(clLime); },
        [](TAdvSmoothGauge &g) { g.SetDivisionColor(clYellow); },
        [](TAdvSmoothGauge &g) { g.SetValue(12); },
        [](TAdvSmoothGauge &g) { g.InnerCircle()->Gloss()->SetColor(clAqua); },
        [](TAdvSmoothGauge &g) { g.Needle()->SetColor(clBlue); },
        [](TAdvSmoothGauge &g) { g.SetValue(88); },
        [](TAdvSmoothGauge &g) { g.SetBounds(0, 0, 200, 200); },
        [](TAdvSmoothGauge &g) { g.SetMaxValue(50); },
    };
    gauge->SetAnimation(false);
    std::string before = picture(*gauge);
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        changes[step](*gauge);
        const std::string kept = picture(*gauge);
        auto *fresh = static_cast<TAdvSmoothGauge *>(ReadComponentText(kStoredGauge, nullptr));
        fresh->SetAnimation(false);
        for (std::size_t i = 0; i <= step; ++i)
            changes[i](*fresh);
        EXPECT_TRUE(kept == picture(*fresh)) << "after change " << step;
        EXPECT_FALSE(kept == before) << "change " << step << " shows";
        before = kept;
        Free(fresh);
    }
}

// Renders the application's gauge at 0, 50 and 100 for a person to look at.
TEST_F(GaugePaintTest, RendersTheApplicationGauge) {
    std::filesystem::create_directories("renders");
    gauge->SetAnimation(false);
    for (int value : {0, 50, 100}) {
        gauge->SetValue(value);
        const std::string path = "renders/gauge_" + std::to_string(value) + ".png";
        gauge->SaveToImage(path, 280, 280, graphics::itPNG, 100);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

} // namespace gaugetest
