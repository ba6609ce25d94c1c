
#include "tests/controls/support/ShownForm.h"

#include "controls/label/AdvSmoothLabel.h"
#include "tests/controls/support/ChangeCounter.h"

#include "graphics/fill/GDIPFill.h"
#include "graphics/surface/WideText.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/Font.h"
#include "platform/gdiplus/Brush.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MemoryStream.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace controlstest {

using namespace platform;
using namespace controls;

class LabelTest : public testing::Test {
protected:
    void SetUp() override {
        label = Create<TAdvSmoothLabel>(nullptr);
        label->SetBounds(0, 0, 185, 40);
        label->Caption()->Font()->SetName("Arial");
        label->Caption()->Font()->SetHeight(-24);
        label->Caption()->SetGradientType(graphics::gtSolid);
        label->Caption()->SetColorStart(clBlack);
        label->CaptionShadow()->Font()->Assign(label->Caption()->Font());
        label->CaptionShadow()->SetGradientType(graphics::gtSolid);
        label->CaptionShadow()->SetColorStart(clBlack);
    }
    void TearDown() override { Free(label); }

    /// The label drawn on white, as the bytes of a bitmap file.
    std::vector<uint8_t> Render() {
        TBitmap *bitmap = Draw();
        auto *bytes = Create<TMemoryStream>();
        bitmap->SaveToStream(*bytes);
        std::vector<uint8_t> result(size_t(bytes->Size()));
        bytes->SetPosition(0);
        bytes->Read(result.data(), int32_t(result.size()));
        Free(bytes);
        Free(bitmap);
        return result;
    }
    /// The first row and column with a dark pixel, or (-1, -1).
    TPoint FirstInk() {
        TBitmap *bitmap = Draw();
        Pixels pixels(*bitmap);
        TPoint first = Point(-1, -1);
        for (int y = 0; y < bitmap->Height(); ++y)
            for (int x = 0; x < bitmap->Width(); ++x)
                if (pixels.Gray(x, y) < 128) {
                    if (first.Y < 0)
                        first.Y = y;
                    if (first.X < 0 || x < first.X)
                        first.X = x;
                }
        Free(bitmap);
        return first;
    }
    TBitmap *Draw() {
        auto *bitmap = Create<TBitmap>();
        bitmap->SetSize(std::max(label->Width(), 1), label->Height());
        label->DrawLabel(*bitmap->Canvas());
        return bitmap;
    }

    TAdvSmoothLabel *label = nullptr;
};

TEST(LabelDefaultsTest, ANewLabelAndItsCaptionsHoldTheirConstructorValues) {
    auto *label = Create<TAdvSmoothLabel>(nullptr);
    EXPECT_EQ(280, label->Width());
    EXPECT_EQ(50, label->Height());
    EXPECT_TRUE(label->Transparent());
    EXPECT_FALSE(label->WordWrap());
    EXPECT_EQ(label::tAntiAlias, label->TextRendering());
    EXPECT_FALSE(label->CaptionShadowVisible());
    EXPECT_EQ(1, label->CaptionShadowOffsetLeft());
    EXPECT_EQ(1, label->CaptionShadowOffsetTop());
    label->SetVersion("9.9.9.9");
    EXPECT_EQ("1.5.0.0", label->Version());
    EXPECT_EQ(0x01050000u, label->GetVersionNr());
    EXPECT_EQ("TAdvSmoothLabel", label->GetThemeID());
    for (const TAdvSmoothLabelCaption *c : {label->Caption(), label->CaptionShadow()}) {
        EXPECT_EQ("", c->Text()) << "a preview text only in the designer";
        EXPECT_EQ(plCenterCenter, c->Location());
        EXPECT_EQ(graphics::gtVertical, c->GradientType());
        EXPECT_EQ(TColor(0xFFE09F), c->ColorStart());
        EXPECT_EQ(TColor(0x754F00), c->ColorEnd());
        EXPECT_EQ(255, c->OpacityStart());
        EXPECT_EQ(255, c->OpacityEnd());
        EXPECT_EQ(HatchStyleHorizontal, c->HatchStyle());
        EXPECT_EQ(20, c->Font()->Size());
        EXPECT_EQ(0, c->Left());
        EXPECT_EQ(0, c->Top());
    }
    Free(label);
}

TEST(LabelPositionTest, LocationsPlaceTheCaptionInTheFreeSpace) {
    struct Case {
        TAdvSmoothLabelLocation location;
        double x, y;
    };
    const Case cases[] = {
        {plTopLeft, 0, 0},     {plTopCenter, 40, 0},     {plTopRight, 80, 0},
        {plCenterLeft, 0, 15}, {plCenterCenter, 40, 15}, {plCenterRight, 80, 15},
        {plBottomLeft, 0, 30}, {plBottomCenter, 40, 30}, {plBottomRight, 80, 30},
        {plCustom, 0, 0},
    };
    for (const Case &c : cases) {
        const TCaptionPosition at = GetPosition(c.location, 100, 40, 20, 10);
        EXPECT_EQ(c.x, at.X) << int(c.location);
        EXPECT_EQ(c.y, at.Y) << int(c.location);
    }
}

TEST_F(LabelTest, ACustomMainCaptionPlacesTheShadowTooAndACustomShadowKeepsItsOwnPlace) {
    label->CaptionShadow()->SetText("X");
    label->SetCaptionShadowVisible(true);
    label->Caption()->SetLocation(plCustom);
    label->Caption()->SetLeft(10);
    label->Caption()->SetTop(5);
    const std::vector<uint8_t> underCustom = Render(); // shadow at (10 + 1, 5 + 1)
    label->Caption()->SetLocation(plTopLeft);
    label->CaptionShadow()->SetLocation(plTopLeft);
    label->SetCaptionShadowOffsetLeft(11);
    label->SetCaptionShadowOffsetTop(6);
    const std::vector<uint8_t> byOffsets = Render();
    label->CaptionShadow()->SetLocation(plCustom);
    label->CaptionShadow()->SetLeft(11);
    label->CaptionShadow()->SetTop(6);
    label->SetCaptionShadowOffsetLeft(0);
    label->SetCaptionShadowOffsetTop(0);
    const std::vector<uint8_t> ownPlace = Render();
    EXPECT_NE(std::vector<uint8_t>{}, underCustom);
    EXPECT_EQ(byOffsets, underCustom);
    EXPECT_EQ(byOffsets, ownPlace);
    // Hidden, the shadow is not drawn; an empty main caption draws nothing either.
    label->SetCaptionShadowVisible(false);
    EXPECT_EQ(Point(-1, -1), FirstInk());
}

TEST_F(LabelTest, AnUnknownFontFallsBackToArial) {
    label->Caption()->SetText("Set Level");
    const std::vector<uint8_t> arial = Render();
    label->Caption()->Font()->SetName("No Such Family Anywhere");
    EXPECT_EQ(arial, Render());
}

TEST_F(LabelTest, BrushesWithoutAShapeAndTinyLabelsDrawNothing) {
    label->Caption()->SetText("Set Level");
    EXPECT_NE(Point(-1, -1), FirstInk());
    label->Caption()->SetGradientType(graphics::gtRadial);
    EXPECT_EQ(Point(-1, -1), FirstInk());
    label->Caption()->SetGradientType(graphics::gtTexture); // no picture
    EXPECT_EQ(Point(-1, -1), FirstInk());
    label->Caption()->SetGradientType(graphics::gtVertical);
    label->Caption()->SetColorEnd(clNone); // one colour, the start colour
    const std::vector<uint8_t> single = Render();
    label->Caption()->SetGradientType(graphics::gtSolid);
    EXPECT_EQ(Render(), single);
    label->SetBounds(0, 0, 1, 40);
    EXPECT_EQ(Point(-1, -1), FirstInk());
}

TEST_F(LabelTest, AFillShadowShrinksTheCaptionsLayout) {
    label->Caption()->SetText("X");
    label->Caption()->SetLocation(plBottomRight);
    const TPoint plain = FirstInk();
    label->SetTransparent(false);
    label->Fill()->SetColor(clWhite);
    label->Fill()->SetColorTo(clWhite);
    label->Fill()->SetBorderColor(clNone);
    label->Fill()->SetShadowColor(clWhite);
    label->Fill()->SetShadowOffset(6);
    const TPoint shadowed = FirstInk();
    EXPECT_EQ(Point(plain.X - 6, plain.Y - 6), shadowed);
}

TEST_F(LabelTest, ChangesAreReportedOnceAndOnlyWhenSomethingChanged) {
    auto *counter = Create<TChangeCounter>();
    label->OnChange = counter->Event();
    label->SetTransparent(true);
    label->Caption()->SetText("");
    EXPECT_EQ(0, counter->Count);
    label->Caption()->SetText("Set Level");
    label->Caption()->Font()->SetSize(12);
    EXPECT_EQ(2, counter->Count);
    auto *other = Create<TAdvSmoothLabel>(nullptr);
    other->Caption()->SetText("Brevanto");
    other->SetWordWrap(true);
    label->Assign(other);
    EXPECT_EQ(3, counter->Count);
    EXPECT_EQ("Brevanto", label->Caption()->Text());
    EXPECT_EQ(12, label->Caption()->Font()->Size()); // the font is not copied
    label->SetVersion("9.9.9.9");
    EXPECT_EQ("1.5.0.0", label->Version());
    EXPECT_EQ(0x01050000u, label->GetVersionNr());
    Free(other);
    Free(counter);
}

TEST_F(LabelTest, SaveToImageWritesFilesThatDecodeToTheirSize) {
    label->Caption()->SetText("Set Level");
    std::filesystem::create_directories("renders");
    const struct {
        graphics::TImageType type;
        const char *name;
    } files[] = {{graphics::itPNG, "renders/label.png"},
                 {graphics::itBMP, "renders/label.bmp"},
                 {graphics::itJPEG, "renders/label.jpg"}};
    for (const auto &file : files) {
        std::filesystem::remove(file.name);
        label->SaveToImage(file.name, 370, 80, file.type, 90);
        graphics::TGPImage decoded(graphics::WideText(file.name));
        EXPECT_EQ(370u, decoded.GetWidth()) << file.name;
        EXPECT_EQ(80u, decoded.GetHeight()) << file.name;
    }
    for (const auto &[w, h] : {std::pair{0, 10}, {10, -1}, {100000, 100000}})
        EXPECT_THROW(label->SaveToImage("renders/never.png", w, h, graphics::itPNG, 90), Exception);
    EXPECT_FALSE(std::filesystem::exists("renders/never.png"));
    try {
        label->SaveToImage("/no/such/folder/label.png", 20, 20, graphics::itPNG, 90);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_NE(std::string::npos, e.Message().find("/no/such/folder/label.png"));
    }
}

} // namespace controlstest
