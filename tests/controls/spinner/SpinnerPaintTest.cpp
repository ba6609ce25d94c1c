// The spinner's rows, their texts and fills, its presets and the designer's defaults.
#include "tests/controls/spinner/SpinnerFixture.h"
#include "tests/controls/support/ShownForm.h"
#include "tests/support/Owned.h"

#include "graphics/container/PictureContainer.h"
#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/controls/Form.h"
#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Object.h"

#include <algorithm>

namespace controltest {
namespace {

using controls::TAdvSmoothSpinnerColumn;
using controlstest::Pixels;
using controlstest::ShownFormTest;
using platform::TBitmap;

using BitmapPtr = Owned<TBitmap>;

// The number of pixels in rows [top, bottom) that differ between two renders.
int Differences(TBitmap &a, TBitmap &b, int top, int bottom) {
    Pixels pa(a), pb(b);
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 10; x < 175; ++x)
            count += pa.At(x, y) != pb.At(x, y) ? 1 : 0;
    return count;
}

// A bitmap of one colour.
BitmapPtr Solid(platform::TColor colour, int width, int height) {
    BitmapPtr bitmap = MakeOwned<TBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(colour);
    bitmap->Canvas()->FillRect(platform::Rect(0, 0, width, height));
    return bitmap;
}

TEST_F(SpinnerTest, RowsShowNumbersDatesAndItemsInTheirFormats) {
    TAdvSmoothSpinnerColumn &c = Column();
    EXPECT_EQ("Triangle Wave", c.RowText(2, 2));
    c.SetRangeType(controls::rtNumber);
    struct Case {
        std::string format;
        double value;
        std::string text;
    };
    const Case cases[] = {
        {"%g", 2.5, "2.5"},  {"%d", 2.5, "2"}, {"%d", 3.5, "4"},
        {"%.2f", 1, "1.00"}, {"%s", 1, ""},    {"%d", 1e300, "9200000000000000000"},
    };
    for (const Case &t : cases) {
        c.SetValueFormat(t.format);
        EXPECT_EQ(t.text, c.RowText(0, t.value)) << t.format << " " << t.value;
    }
    c.SetRangeType(controls::rtDateTime);
    EXPECT_EQ("01/03/25", c.RowText(0, platform::EncodeDate(2025, 3, 1)));
    EXPECT_EQ("", c.RowText(0, 1e12)) << "outside the calendar";
}

TEST_F(SpinnerTest, RowsPastTheItemsAreNotDrawn) {
    Column().SetSelectedValue(2);
    BitmapPtr three(ShownFormTest::Render(*spinner));
    Column().CustomItems()->Add()->SetText("Sawtooth");
    BitmapPtr four(ShownFormTest::Render(*spinner));
    ShownFormTest::SaveRender(*three, "wave_spinner_triangle");
    // Above and on the selection both agree; below it only the fourth item adds a row.
    EXPECT_EQ(0, Differences(*three, *four, 0, 50));
    EXPECT_GT(Differences(*three, *four, 52, 67), 50);
}

TEST_F(SpinnerTest, ATranslucentFillShowsTheParentBehind) {
    form->SetColor(platform::clRed);
    for (auto set :
         {&graphics::TGDIPFill::SetOpacity, &graphics::TGDIPFill::SetOpacityTo,
          &graphics::TGDIPFill::SetOpacityMirror, &graphics::TGDIPFill::SetOpacityMirrorTo})
        (spinner->Fill()->*set)(0);
    BitmapPtr picture(ShownFormTest::Render(*spinner));
    Pixels pixels(*picture);
    // Beside the column, where the opaque fill is amber (green near 200); the selection band
    // and the lower layer tint the red a little.
    EXPECT_GT(pixels.Red(4, 40), 150);
    EXPECT_LT(pixels.Green(4, 40), 120);
}

TEST_F(SpinnerTest, DegenerateColumnsPaintWithoutRaising) {
    TAdvSmoothSpinnerColumn &c = Column();
    const std::function<void()> cases[] = {
        [&] { c.SetStep(0.5); }, // rows between and past the items
        [&] {
            c.SetCyclic(true);
            c.CustomItems()->Clear();
        },
        [&] {
            c.SetRangeType(controls::rtNumber);
            c.SetRangeTo(1e300);
            c.SetStep(1e-300);
            c.ScrollToValue(1e299, false, 4);
        },
        [&] {
            c.SetRangeType(controls::rtDateTime);
            c.SetStepType(controls::stMonth);
            c.SetDateRangeFrom(platform::EncodeDate(9999, 10, 1));
            c.SetDateRangeTo(1e9);
        },
        [&] { spinner->ColumnAppearance()->SetTextSpacing(1); },
        [&] { spinner->SetBounds(0, 0, 0, 0); },
        [&] { c.SetVisible(false); },
    };
    for (const auto &arrange : cases) {
        arrange();
        BitmapPtr picture(ShownFormTest::Render(*spinner));
        EXPECT_NE(nullptr, picture);
    }
}

TEST_F(SpinnerTest, TheFocusedColumnShowsItsOutlineUnlessReadOnly) {
    spinner->SetFocus();
    BitmapPtr(ShownFormTest::Render(*spinner));
    EXPECT_TRUE(spinner->ColumnAppearance()->Fill()->Focus());
    auto *readOnly = ReadWaveSpinner(nullptr);
    form->InsertComponent(readOnly);
    readOnly->SetReadOnly(true);
    readOnly->SetParent(form);
    readOnly->SetFocus();
    BitmapPtr(ShownFormTest::Render(*readOnly));
    EXPECT_FALSE(readOnly->ColumnAppearance()->Fill()->Focus());
}

TEST_F(SpinnerTest, TheHoveredColumnTakesTheHoverFill) {
    const graphics::TGDIPFill &hover = *spinner->ColumnAppearance()->HoverFill();
    BitmapPtr(ShownFormTest::Render(*spinner));
    EXPECT_EQ(0, hover.FocusRect().Width) << "not drawn yet";
    Move(spinner, 90, 30);
    BitmapPtr(ShownFormTest::Render(*spinner));
    EXPECT_EQ(168, hover.FocusRect().Width) << "the column less its border";
}

TEST_F(SpinnerTest, ItemPicturesComeFromThePictureContainerByName) {
    auto *container = platform::Create<graphics::TGDIPPictureContainer>(form);
    graphics::TPictureItem *item = container->Items()->Add();
    item->SetName("Sine");
    platform::TMemoryStream bytes;
    Solid(platform::clRed, 8, 8)->SaveToStream(bytes);
    bytes.SetPosition(0);
    item->Picture()->LoadFromStream(bytes);
    Column().CustomItems()->Items(0)->SetPictureName("sine");
    spinner->SetPictureContainer(container);
    // The picture is scaled to the appearance's 30 by 30 before the text of the selected row.
    auto redPixels = [this] {
        BitmapPtr picture(ShownFormTest::Render(*spinner));
        Pixels pixels(*picture);
        int count = 0;
        for (int x = 0; x < spinner->Width(); ++x)
            count += pixels.Red(x, 34) > 200 && pixels.Green(x, 34) < 100 ? 1 : 0;
        return count;
    };
    EXPECT_GE(redPixels(), 28);
    platform::Free(container);
    EXPECT_EQ(nullptr, spinner->PictureContainer()) << "cleared when the container goes";
    EXPECT_EQ(0, redPixels());
}

// The bounds of the pixels where one channel (0 red, 1 green, 2 blue) stands well above both
// others.
platform::TRect Patch(TBitmap &picture, int channel) {
    Pixels pixels(picture);
    platform::TRect box{1000, 1000, -1, -1};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const platform::ARGB c = pixels.At(x, y);
            const int rgb[] = {int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)};
            const int others = std::max(rgb[(channel + 1) % 3], rgb[(channel + 2) % 3]);
            if (rgb[channel] > others + 100) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
        }
    return box;
}

TEST_F(SpinnerTest, ItemImagesComeFromTheImageListByIndex) {
    constexpr int kRed = 0, kBlue = 2;
    auto *list = platform::Create<platform::TImageList>(form);
    list->SetWidth(21);
    list->SetHeight(21);
    for (platform::TColor colour : {platform::clRed, platform::clLime, platform::clBlue})
        list->Add(Solid(colour, 21, 21).get());
    for (int i = 0; i < 3; ++i)
        Column().CustomItems()->Items(i)->SetImageIndex(i);
    controls::TAdvSmoothSpinnerCustomItem &sine = *Column().CustomItems()->Items(0);
    spinner->SetImages(list);
    const auto patch = [this](int channel) {
        BitmapPtr picture(ShownFormTest::Render(*spinner));
        return Patch(*picture, channel);
    };
    Column().SetSelectedValue(1);
    BitmapPtr shown(ShownFormTest::Render(*spinner));
    ShownFormTest::SaveRender(*shown, "wave_spinner_image_list");
    Column().SetSelectedValue(0);
    // The list's size, at the text's origin: the column's left with left alignment; the
    // origin (81.5, 23.5) rounds to even.
    Column().SetTextAlign(platform::taLeftJustify);
    EXPECT_EQ(platform::Bounds(7, 24, 21, 21), patch(kRed));
    sine.SetText("");
    EXPECT_EQ(platform::Bounds(82, 24, 21, 21), patch(kRed)) << "centred without a text";
    sine.SetImageIndex(3);
    EXPECT_EQ(-1, patch(kRed).Right) << "an index past the list shows nothing";
    sine.SetImageIndex(0);

    // A picture container draws instead, at the list's size, even when it lacks the picture.
    auto *container = platform::Create<graphics::TGDIPPictureContainer>(form);
    graphics::TPictureItem *item = container->Items()->Add();
    item->SetName("sine");
    platform::TMemoryStream bytes;
    Solid(platform::clBlue, 8, 8)->SaveToStream(bytes);
    bytes.SetPosition(0);
    item->Picture()->LoadFromStream(bytes);
    spinner->SetPictureContainer(container);
    EXPECT_EQ(-1, patch(kRed).Right);
    sine.SetPictureName("sine");
    EXPECT_EQ(platform::Bounds(82, 24, 21, 21), patch(kBlue));
    platform::Free(container);

    platform::Free(list);
    EXPECT_EQ(nullptr, spinner->Images()) << "cleared when the list goes";
    EXPECT_EQ(-1, patch(kRed).Right);
}

TEST_F(SpinnerTest, AssignCopiesColumnsAndLooksButNotStepsOrFormats) {
    auto *copy = platform::Create<controls::TAdvSmoothSpinner>(form);
    Column().SetSelectedValue(2);
    Column().SetStep(2);
    spinner->SetAnimationFactor(7);
    copy->Assign(spinner);
    ASSERT_EQ(1, copy->Columns()->Count());
    const TAdvSmoothSpinnerColumn &column = *copy->Columns()->Items(0);
    EXPECT_EQ(controls::rtCustom, column.RangeType());
    EXPECT_EQ(3, column.CustomItems()->Count());
    EXPECT_EQ(2, column.GetSelectedValue());
    EXPECT_EQ(1, column.Step()) << "not copied";
    EXPECT_EQ(7, copy->AnimationFactor());
    EXPECT_EQ(30, copy->ColumnAppearance()->TextSpacing());
    EXPECT_EQ(platform::TColor(0x4A4A4A), copy->Fill()->BorderColor());
}

TEST(SpinnerStyles, PresetsColourFillsColumnsAndLayers) {
    Owned<controls::TAdvSmoothSpinner> spinner = MakeOwned<controls::TAdvSmoothSpinner>(nullptr);
    const controls::TAdvSmoothSpinnerColumnAppearance &look = *spinner->ColumnAppearance();
    spinner->SetComponentStyle(graphics::tsOffice2007Luna);
    EXPECT_EQ(platform::TColor(0xDCB698), spinner->Fill()->ColorTo());
    EXPECT_EQ(platform::TColor(0xFFD1AD), look.Fill()->ColorMirror());
    EXPECT_EQ(platform::TColor(0xB6B6B6), look.DisabledFill()->ColorTo());
    EXPECT_EQ(platform::TColor(0x59DAFF), look.HoverFill()->ColorMirror());
    EXPECT_EQ(60, spinner->SelectedFill()->OpacityTo());
    spinner->SetComponentStyle(graphics::tsOffice2010Black);
    EXPECT_EQ(graphics::gmRadialGradient, look.HoverFill()->Glow());
    // Custom keeps the colours but still sets the layers and turns the glow off.
    spinner->TopLayerFill()->SetOpacity(5);
    spinner->SetComponentStyle(graphics::tsCustom);
    EXPECT_EQ(graphics::gmNone, look.HoverFill()->Glow());
    EXPECT_EQ(platform::TColor(0xBFBFBF), look.Fill()->Color());
    EXPECT_EQ(200, spinner->TopLayerFill()->Opacity());
}

TEST(SpinnerStyles, TheDesignerStartsWithThreeColumnsInLuna) {
    Owned<platform::TForm> form = MakeOwned<platform::TForm>(nullptr);
    form->SetDesigning(true);
    auto *spinner = platform::Create<controls::TAdvSmoothSpinner>(form.get());
    spinner->SetParent(form.get());
    spinner->HandleNeeded();
    EXPECT_EQ(3, spinner->Columns()->Count());
    EXPECT_EQ(platform::TColor(0xDCB698), spinner->Fill()->ColorTo());
}

} // namespace
} // namespace controltest
