#include "tests/controls/support/ShownForm.h"
#include "tests/controls/tabpager/PagerFixture.h"

#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"

#include "graphics/fill/GDIPFill.h"

#include "platform/rtl/ClassBuilder.h"

#include <gtest/gtest.h>

namespace controlstest {

using namespace platform;
using namespace controls;

/// A window whose layout holds a pager of three pages as the main window stores it.
class TPagerForm : public TForm {
    PLATFORM_CLASS(TForm)
    using TForm::TForm;
    TAdvSmoothTabPager *pgKWZ = nullptr;
    TAdvSmoothTabPage *pgGen = nullptr, *pgAbout = nullptr, *pgExit = nullptr;
    std::vector<std::string> events;
    void PagerChanging(TObject *, int32_t from, int32_t to, bool &) {
        events.push_back("changing " + std::to_string(from) + ">" + std::to_string(to));
    }
    void PagerChange(TObject *) { events.push_back("change"); }
    void PageShow(TObject *sender) {
        events.push_back("show " + static_cast<TComponent *>(sender)->Name());
    }
};

PLATFORM_DESCRIBE(TPagerForm, .Field("pgKWZ", &TPagerForm::pgKWZ)
                                  .Field("pgGen", &TPagerForm::pgGen)
                                  .Field("pgAbout", &TPagerForm::pgAbout)
                                  .Field("pgExit", &TPagerForm::pgExit)
                                  .Method("PagerChanging", &TPagerForm::PagerChanging)
                                  .Method("PagerChange", &TPagerForm::PagerChange)
                                  .Method("PageShow", &TPagerForm::PageShow))

/// The main window's pager and pages, as stored.
extern const char kPagerLayout[];
const char kPagerLayout[] = R"(object Form1: TPagerForm
  Left = 0
  Top = 0
  Caption = 'Brevanto'
  ClientHeight = 446
  ClientWidth = 643
  Color = clGray
  object pgKWZ: TAdvSmoothTabPager
    Left = 0
    Top = 0
    Width = 643
    Height = 446
    Align = alClient
    ActivePage = pgGen
    TabPosition = tpTopLeft
    TabSettings.StartMargin = 4
    TabReorder = False
    TabStop = False
    TabOrder = 0
    OnChange = PagerChange
    OnChanging = PagerChanging
    object pgGen: TAdvSmoothTabPage
      Left = 1
      Top = 26
      Width = 641
      Height = 418
      Caption = 'Brevanto'
      PageAppearance.Color = clBlack
      PageAppearance.ColorTo = 4405248
      PageAppearance.ColorMirror = clNone
      PageAppearance.ColorMirrorTo = clNone
      PageAppearance.GradientMirrorType = gtVertical
      PageAppearance.BorderColor = clWhite
      PageAppearance.BorderWidth = 2
      PageAppearance.Rounding = 0
      PageAppearance.ShadowOffset = 0
      TabAppearance.Appearance.Font.Charset = DEFAULT_CHARSET
      TabAppearance.Appearance.Font.Color = clWindowText
      TabAppearance.Appearance.Font.Height = -12
      TabAppearance.Appearance.Font.Name = 'Tahoma'
      TabAppearance.Appearance.Font.Style = [fsBold]
      TabAppearance.Appearance.PictureAlignment = taCenter
      TabAppearance.ColorDown = 16777088
      TabAppearance.ColorSelected = 16777088
      TabAppearance.ColorHot = 16777151
      TabAppearance.ColorDisabled = clMedGray
      TabAppearance.BevelColor = clBlack
      TabAppearance.BevelColorDown = clBlack
      TabAppearance.BevelColorSelected = clBlack
      TabAppearance.BevelColorHot = clBlack
      TabAppearance.BevelColorDisabled = clGray
      TabAppearance.Status.Caption = '0'
      TabAppearance.Status.Appearance.Fill.Color = clRed
      TabAppearance.Status.Appearance.Fill.GradientType = gtSolid
      TabAppearance.Status.Appearance.Fill.BorderColor = clGray
      TabAppearance.Status.Appearance.Font.Color = clWhite
      TabAppearance.Status.Appearance.Font.Height = -11
      TabAppearance.Status.Appearance.Font.Name = 'Tahoma'
      OnShow = PageShow
      object AdvSmoothLabel1: TAdvSmoothLabel
        Left = 66
        Top = 263
        Width = 185
        Height = 28
        Fill.ColorMirror = clNone
        Fill.ColorMirrorTo = clNone
        Fill.BorderColor = clNone
        Fill.Rounding = 0
        Fill.ShadowOffset = 0
        Caption.Text = 'Set Waveform'
        Caption.Font.Charset = DEFAULT_CHARSET
        Caption.Font.Color = clWindowText
        Caption.Font.Height = -16
        Caption.Font.Name = 'Arial'
        Caption.Font.Style = [fsBold]
        Caption.ColorStart = clSilver
        Caption.ColorEnd = clWhite
        CaptionShadow.Text = 'AdvSmoothLabel'
        CaptionShadow.Font.Charset = DEFAULT_CHARSET
        CaptionShadow.Font.Color = clWindowText
        CaptionShadow.Font.Height = -27
        CaptionShadow.Font.Name = 'Tahoma'
        CaptionShadow.Font.Style = []
        Version = '1.5.0.0'
      end
      object AdvSmoothLabel2: TAdvSmoothLabel
        Left = 352
        Top = 379
        Width = 185
        Height = 28
        Fill.ColorMirror = clNone
        Fill.ColorMirrorTo = clNone
        Fill.BorderColor = clNone
        Fill.Rounding = 0
        Fill.ShadowOffset = 0
        Caption.Text = 'Set Level'
        Caption.Font.Charset = DEFAULT_CHARSET
        Caption.Font.Color = clWindowText
        Caption.Font.Height = -16
        Caption.Font.Name = 'Arial'
        Caption.Font.Style = [fsBold]
        Caption.ColorStart = clSilver
        Caption.ColorEnd = clWhite
        CaptionShadow.Text = 'AdvSmoothLabel'
        CaptionShadow.Font.Charset = DEFAULT_CHARSET
        CaptionShadow.Font.Color = clWindowText
        CaptionShadow.Font.Height = -27
        CaptionShadow.Font.Name = 'Tahoma'
        CaptionShadow.Font.Style = []
        Version = '1.5.0.0'
      end
      object AdvSmoothLabel4: TAdvSmoothLabel
        Left = 66
        Top = 87
        Width = 185
        Height = 28
        Fill.ColorMirror = clNone
        Fill.ColorMirrorTo = clNone
        Fill.BorderColor = clNone
        Fill.Rounding = 0
        Fill.ShadowOffset = 0
        Caption.Text = 'Enter Frequency'
        Caption.Font.Charset = DEFAULT_CHARSET
        Caption.Font.Color = clWindowText
        Caption.Font.Height = -16
        Caption.Font.Name = 'Arial'
        Caption.Font.Style = [fsBold]
        Caption.ColorStart = clSilver
        Caption.ColorEnd = clWhite
        CaptionShadow.Text = 'AdvSmoothLabel'
        CaptionShadow.Font.Charset = DEFAULT_CHARSET
        CaptionShadow.Font.Color = clWindowText
        CaptionShadow.Font.Height = -27
        CaptionShadow.Font.Name = 'Tahoma'
        CaptionShadow.Font.Style = []
        Version = '1.5.0.0'
      end
    end
    object pgAbout: TAdvSmoothTabPage
      Left = 1
      Top = 26
      Width = 641
      Height = 418
      Caption = 'About'
      PageAppearance.Color = clGray
      PageAppearance.ColorTo = clBlack
      PageAppearance.ColorMirror = clNone
      PageAppearance.ColorMirrorTo = clNone
      PageAppearance.GradientType = gtRadial
      PageAppearance.GradientMirrorType = gtRadial
      PageAppearance.BackGroundPicturePosition = ppTopCenter
      PageAppearance.BorderColor = clWhite
      PageAppearance.Rounding = 0
      PageAppearance.ShadowOffset = 0
      TabAppearance.Appearance.Font.Height = -12
      TabAppearance.Appearance.Font.Name = 'Tahoma'
      TabAppearance.Appearance.Font.Style = [fsBold]
      TabAppearance.Appearance.PictureAlignment = taCenter
      TabAppearance.ColorDown = 654079
      TabAppearance.ColorSelected = 654079
      TabAppearance.ColorHot = 11468799
      TabAppearance.ColorDisabled = clSilver
      TabAppearance.BevelColor = clBlack
      TabAppearance.BevelColorDown = clBlack
      TabAppearance.BevelColorSelected = clBlack
      TabAppearance.BevelColorHot = clBlack
      TabAppearance.BevelColorDisabled = clGray
      OnShow = PageShow
      object AdvSmoothLabel5: TAdvSmoothLabel
        Left = 133
        Top = 44
        Width = 375
        Height = 50
        Fill.ColorMirror = clNone
        Fill.ColorMirrorTo = clNone
        Fill.BorderColor = clNone
        Fill.Rounding = 0
        Fill.ShadowOffset = 0
        Caption.Text = 'Brevanto'
        Caption.Font.Charset = DEFAULT_CHARSET
        Caption.Font.Color = clWindowText
        Caption.Font.Height = -27
        Caption.Font.Name = 'Nasalization'
        Caption.Font.Style = []
        Caption.Font.Orientation = 5
        Caption.ColorStart = 33023
        Caption.ColorEnd = clYellow
        CaptionShadow.Text = 'AdvSmoothLabel'
        CaptionShadow.Font.Charset = DEFAULT_CHARSET
        CaptionShadow.Font.Color = clWindowText
        CaptionShadow.Font.Height = -27
        CaptionShadow.Font.Name = 'Tahoma'
        CaptionShadow.Font.Style = []
        Version = '1.5.0.0'
      end
    end
    object pgExit: TAdvSmoothTabPage
      Left = 1
      Top = 26
      Width = 641
      Height = 418
      Caption = 'Exit'
      PageAppearance.Color = clBlack
      PageAppearance.ColorTo = 3551536
      PageAppearance.ColorMirror = clNone
      PageAppearance.ColorMirrorTo = clNone
      PageAppearance.GradientMirrorType = gtVertical
      PageAppearance.BorderColor = 11391999
      PageAppearance.Rounding = 0
      PageAppearance.ShadowOffset = 0
      TabAppearance.Appearance.Font.Height = -12
      TabAppearance.Appearance.Font.Name = 'Tahoma'
      TabAppearance.Appearance.Font.Style = [fsBold]
      TabAppearance.Appearance.PictureAlignment = taCenter
      TabAppearance.ColorDown = 8388863
      TabAppearance.ColorSelected = 8388863
      TabAppearance.ColorHot = 11579647
      TabAppearance.ColorDisabled = clSilver
      TabAppearance.BevelColor = clBlack
      TabAppearance.BevelColorDown = clBlack
      TabAppearance.BevelColorSelected = clBlack
      TabAppearance.BevelColorHot = clBlack
      TabAppearance.BevelColorDisabled = clGray
      OnShow = PageShow
    end
  end
end
)";

class PagerLoadingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterFormLayout("TPagerForm", kPagerLayout);
        window = Create<TPagerForm>(nullptr);
    }
    void TearDown() override {
        Free(window);
        UiTest::TearDown();
    }
    TPagerForm *window = nullptr;
};

TEST_F(PagerLoadingTest, AStoredLayoutLoadsSilentlyAndShowsItsActivePageFirst) {
    ASSERT_NE(nullptr, window->pgKWZ);
    TAdvSmoothTabPager &pager = *window->pgKWZ;
    EXPECT_EQ(3, pager.AdvSmoothTabPageCount());
    EXPECT_EQ(window->pgAbout, pager.AdvSmoothTabPages(1));
    EXPECT_EQ(window->pgGen, pager.ActivePage());
    EXPECT_EQ(4, pager.TabSettings()->StartMargin());
    EXPECT_EQ(std::vector<std::string>{}, window->events); // nothing while loading
    EXPECT_FALSE(window->pgExit->Visible());
    for (TAdvSmoothTabPage *page : {window->pgGen, window->pgAbout, window->pgExit})
        EXPECT_EQ(Bounds(1, 26, 641, 418), page->BoundsRect());
    EXPECT_EQ(TColor(0xFFFF80), window->pgGen->TabAppearance()->ColorSelected());
    EXPECT_EQ(clWhite, window->pgGen->PageAppearance()->BorderColor());

    window->Show();
    ShownFormTest::Pump();
    EXPECT_EQ(std::vector<std::string>{"show pgGen"}, window->events);
    window->events.clear();
    pager.SetActivePage(window->pgExit);
    EXPECT_EQ((std::vector<std::string>{"changing 0>2", "show pgExit", "change"}), window->events);
}

} // namespace controlstest

namespace controlstest {

TEST_F(PagerLoadingTest, TheStoredPagerPaintsItsTabsAndActivePage) {
    window->Show();
    ShownFormTest::Pump();
    TBitmap *shot = ShownFormTest::Render(*window);
    ShownFormTest::SaveRender(*shot, "tabpager_main_window");
    Pixels pixels(*shot);
    TAdvSmoothTabPager &pager = *window->pgKWZ;
    const TRect gen = pager.GetTabRect(0), about = pager.GetTabRect(1);
    EXPECT_EQ(5, gen.Left); // start margin 4 plus page margin 1
    EXPECT_LT(gen.Right, about.Left);
    // The active tab's face is in its selected colour, the others are not.
    EXPECT_GT(pixels.Red(gen.Left + 6, gen.Top + 20), 0x60);
    EXPECT_GT(pixels.Green(gen.Left + 6, gen.Top + 20), 0xC0);
    // The generator page's fill: near black at the top, teal at the bottom, a white border.
    EXPECT_LT(pixels.Green(320, 40), 0x10);
    EXPECT_GT(pixels.Blue(320, 430), 0x30);
    EXPECT_EQ(0xFFFFFFFFu, pixels.At(1, 200));
    // The headings are drawn in silver to white over the page.
    int light = 0;
    for (int y = 26 + 87; y < 26 + 87 + 28; ++y)
        for (int x = 1 + 66; x < 1 + 66 + 185; ++x)
            light += pixels.Gray(x, y) > 0xA0 ? 1 : 0;
    EXPECT_GT(light, 100);
    Free(shot);

    for (TAdvSmoothTabPage *page : {window->pgAbout, window->pgExit}) {
        pager.SetActivePage(page);
        TBitmap *picture = ShownFormTest::Render(*window);
        ShownFormTest::SaveRender(*picture, "tabpager_" + page->Name());
        Free(picture);
    }
}

} // namespace controlstest
