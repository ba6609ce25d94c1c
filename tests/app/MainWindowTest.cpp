#include "tests/app/MainWindowFixture.h"

#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "graphics/fill/GDIPFill.h"
#include "platform/gdi/Font.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"
#include "tests/support/SampleMeasures.h"

#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using app::TForm1;

TEST_F(MainWindowTest, StartsStoppedWithTheStoredSettings) {
    EXPECT_EQ("Brevanto", form->Caption());
    EXPECT_EQ(643, form->Width());
    EXPECT_EQ(446, form->Height());
    EXPECT_EQ(643, form->ClientWidth());
    EXPECT_EQ(446, form->ClientHeight());
    EXPECT_EQ(platform::bsSingle, form->BorderStyle());
    EXPECT_EQ(platform::TBorderIcons({platform::biSystemMenu, platform::biMinimize}),
              form->BorderIcons());
    EXPECT_EQ(platform::clGray, form->Color());
    EXPECT_EQ(platform::poDesktopCenter, form->Position());
    EXPECT_EQ("Tahoma", form->Font()->Name());
    EXPECT_EQ(-11, form->Font()->Height());
    EXPECT_EQ("528.00", form->edtFreq->Text());
    EXPECT_TRUE(form->btnStart->Enabled());
    EXPECT_FALSE(form->btnStop->Enabled());
    EXPECT_EQ(10000, form->Amplitude());
    ASSERT_NE(nullptr, form->sg1);
    EXPECT_FALSE(form->sg1->Enabled());
    EXPECT_EQ(528.0, form->sg1->Frequency());
    EXPECT_EQ(10000, form->sg1->Amplitude());
    EXPECT_EQ(audio::atTone, form->sg1->SignalType());
    EXPECT_EQ(0, form->spWave->Columns()->Items(0)->GetSelectedCustomIndex()); // "Sine Wave"
    EXPECT_EQ(form->pgGen, form->pgKWZ->ActivePage());
    EXPECT_TRUE(form->pgGen->Showing());
    EXPECT_FALSE(form->pgAbout->Showing());
    EXPECT_FALSE(form->pgExit->Showing()); // so its show event cannot end the program
    EXPECT_EQ(50.0, form->tbVol->Position());
    EXPECT_EQ(50.0, form->ga1->Value());
    EXPECT_FALSE(platform::Application->Terminated());
    // Nothing plays and no device is open until Start.
    EXPECT_TRUE(backend->Sessions().empty());
    EXPECT_TRUE(boxes.empty());
}

// The gauge's stored look: a dark face with white ticks and numbers, one small tick per
// division, a red read-out on a black panel and a grey centre cap.
TEST_F(MainWindowTest, TheGaugeHasItsStoredLook) {
    const controls::TAdvSmoothGauge &g = *form->ga1;
    using platform::TColor;
    const struct {
        const char *what;
        TColor stored, expected;
    } colours[] = {
        {"face", g.InnerCircle()->Color(), 0x4D4D4D},
        {"outer circle", g.OuterCircle()->Color(), platform::clGray},
        {"rim", g.OuterRim()->Color(), platform::clBlack},
        {"division", g.DivisionColor(), platform::clWhite},
        {"sub-division", g.SubDivisionColor(), platform::clGray},
        {"numbers", g.ValueFont()->Color(), platform::clWhite},
        {"caption", g.Font()->Color(), platform::clWhite},
        {"panel", g.Digit()->BackGroundColor(), platform::clBlack},
        {"read-out", g.Digit()->Color(), platform::clRed},
        {"outer cap", g.Needle()->OuterCenterColor(), platform::clBlack},
        {"outer cap end", g.Needle()->OuterCenterColorTo(), platform::clGray},
        {"inner cap", g.Needle()->InnerCenterColor(), platform::clMedGray},
        {"inner cap end", g.Needle()->InnerCenterColorTo(), platform::clMedGray},
        {"arc", g.Arc()->Color(), 0x575757},
        {"band", g.Arc()->Threshold()->Color(), platform::clMaroon},
    };
    for (const auto &c : colours)
        EXPECT_EQ(c.expected, c.stored) << c.what;
    EXPECT_EQ(255, g.Needle()->OuterCenterOpacity());
    EXPECT_EQ(2, g.OuterRim()->Width());
    EXPECT_EQ(1, g.DivisionWidth());
    EXPECT_EQ(2, g.SubDivisionWidth());
    EXPECT_EQ(10, g.DivisionCount());
    EXPECT_EQ(1, g.SubDivisionCount());
    EXPECT_EQ("Arial", g.ValueFont()->Name());
    EXPECT_EQ("Tahoma", g.Font()->Name());
    EXPECT_EQ("Level", g.DialText());
    EXPECT_EQ("000", g.ValueFormat());
    EXPECT_EQ(8, g.AnimationFactor());
    EXPECT_EQ(95.0, g.Arc()->Threshold()->Center());
    EXPECT_EQ(10, g.Arc()->Threshold()->Span());
    EXPECT_EQ(100.0, g.Arc()->Threshold()->EndValue());
    EXPECT_EQ(0.02, g.Arc()->Width());
    EXPECT_EQ(150, g.Arc()->Opacity());
    EXPECT_EQ(0, g.Sections()->Count());
    EXPECT_FALSE(g.TabStop());
    // 11 division ticks and 20 small ones, as the band from 378 to 405 degrees.
    EXPECT_EQ(controls::cvNone, g.CalibrationValues()[31].ValueType);
    EXPECT_EQ(controls::cvSmall, g.CalibrationValues()[29].ValueType);
    EXPECT_EQ(378.0, g.ThresholdStart());
    EXPECT_EQ(27.0, g.ThresholdSweep());
}

// Every control where the stored layout puts it in its parent.
TEST_F(MainWindowTest, TheControlsSitWhereTheLayoutPutsThem) {
    using platform::Bounds;
    const struct {
        platform::TControl *control;
        platform::TRect bounds;
    } cases[] = {
        {form->pgKWZ, Bounds(0, 0, 643, 446)},
        {form->pgGen, Bounds(1, 26, 641, 418)},
        {form->AdvSmoothLabel1, Bounds(66, 263, 185, 28)},
        {form->AdvSmoothLabel2, Bounds(352, 379, 185, 28)},
        {form->AdvSmoothLabel4, Bounds(66, 87, 185, 28)},
        {form->spWave, Bounds(66, 186, 185, 71)},
        {form->ga1, Bounds(303, 44, 280, 280)},
        {form->tbVol, Bounds(303, 340, 280, 35)},
        {form->edtFreq, Bounds(66, 118, 185, 47)},
        {form->btnStart, Bounds(66, 340, 80, 35)},
        {form->btnStop, Bounds(171, 340, 80, 35)},
        {form->pgAbout, Bounds(1, 26, 641, 418)},
        {form->AdvSmoothLabel5, Bounds(133, 44, 375, 50)},
        {form->Label1, Bounds(269, 95, 103, 14)},
        {form->lblProd, Bounds(268, 203, 102, 18)},
        {form->Image1, Bounds(49, 246, 147, 144)},
        {form->Image2, Bounds(247, 246, 147, 144)},
        {form->Image3, Bounds(446, 246, 147, 144)},
        {form->Button1, Bounds(203, 138, 236, 33)},
        {form->pgExit, Bounds(1, 26, 641, 418)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.bounds, c.control->BoundsRect()) << c.control->Name();
}

// The pages' colours as the layout stores them ($BBGGRR).
TEST_F(MainWindowTest, ThePagesHaveTheirStoredColours) {
    const struct {
        controls::TAdvSmoothTabPage *page;
        platform::TColor from, to, border, selected, hot;
    } pages[] = {
        {form->pgGen, platform::clBlack, 0x423800, platform::clWhite, 0xFFFF80, 0xFFFFBF},
        {form->pgAbout, platform::clGray, platform::clBlack, platform::clWhite, 0x09CEFF, 0xAEFFFF},
        {form->pgExit, platform::clBlack, 0x303136, 0xFFD1AD, 0x8000FF, 0xB0B0FF},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.page->Name());
        EXPECT_EQ(p.from, p.page->PageAppearance()->Color());
        EXPECT_EQ(p.to, p.page->PageAppearance()->ColorTo());
        EXPECT_EQ(p.border, p.page->PageAppearance()->BorderColor());
        EXPECT_EQ(p.selected, p.page->TabAppearance()->ColorSelected());
        EXPECT_EQ(p.selected, p.page->TabAppearance()->ColorDown());
        EXPECT_EQ(p.hot, p.page->TabAppearance()->ColorHot());
    }
}

// Leaving the field: a number is taken, an empty field changes nothing, and anything else
// (overflow included) gets the box, empties the field, keeps the old frequency and the focus.
TEST_F(MainWindowTest, LeavingTheFieldTakesANumberOrShowsTheEntryErrorBox) {
    const struct {
        const char *text;
        bool box;
        double generator; // what the generator holds afterwards
        const char *fieldAfter;
    } cases[] = {
        {"440", false, 440.0, "440"}, {"22050.5", false, 22050.5, "22050.5"},
        {"-5", false, 0.0, "-5"},     {"", false, 528.0, ""},
        {"abc", true, 528.0, ""},     {"1e400", true, 528.0, ""},
        {"1,5", true, 528.0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        form->sg1->SetFrequency(528.0);
        boxes.clear();
        LeaveFieldWith(c.text);
        EXPECT_EQ(c.generator, form->sg1->Frequency());
        EXPECT_EQ(c.fieldAfter, form->edtFreq->Text());
        ASSERT_EQ(c.box ? 1u : 0u, boxes.size());
        if (c.box) {
            EXPECT_EQ("Entry Error", boxes[0].caption);
            EXPECT_EQ(0u, boxes[0].text.find("Entry Error - Floating Point Number Expected."));
            EXPECT_EQ(form->edtFreq, form->ActiveControl()); // the focus went back, once
        } else {
            EXPECT_EQ(form->btnStart, form->ActiveControl());
        }
    }
    EXPECT_TRUE(Shown.empty());
}

TEST_F(MainWindowTest, TheBoxAfterAHiddenFieldEmptiesItWithoutFocusingIt) {
    form->FocusControl(form->edtFreq);
    form->edtFreq->SetText("abc");
    form->edtFreq->SetVisible(false); // the focus moves on and the exit fires
    platform::Application->ProcessMessages();
    EXPECT_EQ(1u, boxes.size());
    EXPECT_EQ("", form->edtFreq->Text());
    EXPECT_NE(form->edtFreq, form->ActiveControl());
    EXPECT_EQ(528.0, form->sg1->Frequency());
    EXPECT_TRUE(Shown.empty()); // no "Cannot focus" error
}

// A press on the About tab while the field holds bad text: the page switch hides the field,
// whose exit shows the box; the field is emptied but not focused on its hidden page.
TEST_F(MainWindowTest, ThePageSwitchBoxLeavesTheHiddenFieldEmptyAndUnfocused) {
    form->FocusControl(form->edtFreq);
    form->edtFreq->SetText("abc");
    const platform::TRect tab = form->pgKWZ->GetTabRect(form->pgAbout);
    const platform::LPARAM at =
        platform::MAKELPARAM((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
    form->pgKWZ->Perform(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
    form->pgKWZ->Perform(platform::WM_LBUTTONUP, 0, at);
    platform::Application->ProcessMessages();
    EXPECT_EQ(form->pgAbout, form->pgKWZ->ActivePage());
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Entry Error", boxes[0].caption);
    EXPECT_EQ("", form->edtFreq->Text());
    EXPECT_NE(form->edtFreq, form->ActiveControl());
    EXPECT_EQ(528.0, form->sg1->Frequency());
    EXPECT_TRUE(Shown.empty());
}

TEST_F(MainWindowTest, EnterTakesTheTypedFrequencyAndBadTextRaisesTheConversionError) {
    form->FocusControl(form->edtFreq);
    form->edtFreq->SetText("");
    Type(u"440\r");
    EXPECT_EQ(440.0, form->sg1->Frequency());
    EXPECT_EQ(440.0, form->Frequency());
    EXPECT_TRUE(Shown.empty());

    for (const char *bad : {"", "abc", "1e400"}) {
        SCOPED_TRACE(bad);
        form->edtFreq->SetText(bad);
        char16_t key = u'\r';
        EXPECT_THROW(form->edtFreqKeyPress(form->edtFreq, key), platform::EConvertError);
        EXPECT_EQ(u'\r', key);
        EXPECT_EQ(440.0, form->sg1->Frequency());
        EXPECT_EQ(440.0, form->Frequency());
    }
    // Typed in the window, the error reaches the application's handler.
    form->edtFreq->SetText("abc");
    Type(u"\r");
    ASSERT_EQ(1u, Shown.size());
    EXPECT_NE(std::string::npos, Shown[0].find("'abc' is not a valid floating point value"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainWindowTest, TheLevelIsThePositionTimesTwoHundredTruncated) {
    const struct {
        double position;
        int32_t level;
    } cases[] = {{50, 10000},   {37, 7400}, {100, 20000}, {0, 0}, {std::nextafter(37.0, 0.0), 7399},
                 {1e12, 32767}, {NAN, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        form->tbVolPositionChanged(nullptr, c.position);
        form->tbVolPositionChanging(nullptr, c.position);
        EXPECT_EQ(c.level, form->sg1->Amplitude());
    }
    EXPECT_EQ(7399, app::LevelOfPosition(std::nextafter(37.0, 0.0)));
}

TEST_F(MainWindowTest, DraggingTheSliderSetsTheLevelAndTheGaugeFollows) {
    const platform::LPARAM thumb = platform::MAKELPARAM(140, 17),
                           left = platform::MAKELPARAM(70, 17);
    form->tbVol->Perform(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, thumb);
    form->tbVol->Perform(platform::WM_MOUSEMOVE, platform::MK_LBUTTON, left);
    form->tbVol->Perform(platform::WM_LBUTTONUP, 0, left);
    platform::Application->ProcessMessages();
    const double position = form->tbVol->Position();
    EXPECT_LT(position, 40.0);
    EXPECT_EQ(position, form->ga1->ValueTarget());
    EXPECT_EQ(app::LevelOfPosition(position), form->sg1->Amplitude());
    EXPECT_EQ(app::LevelOfPosition(position), form->Amplitude());
    // The needle swings there.
    EXPECT_TRUE(PumpUntil([&] { return std::abs(form->ga1->Value() - position) < 0.01; }));
}

TEST_F(MainWindowTest, StartPlays528HzEnterChangesItAndStopEndsIt) {
    Click(form->btnStart);
    EXPECT_FALSE(form->btnStart->Enabled());
    EXPECT_TRUE(form->btnStop->Enabled());
    EXPECT_TRUE(form->sg1->Enabled());
    // The clicked Start took the focus and was disabled: the form keeps it, Stop does not.
    EXPECT_EQ(nullptr, form->ActiveControl());
    ASSERT_TRUE(PlayUntil(44100 / 2));
    const std::vector<int16_t> tone = PlayedLeft();
    ASSERT_GT(tone.size(), 4410u);
    EXPECT_NEAR(528.0, measure::Frequency(tone, 44100), 0.5);
    EXPECT_NEAR(10000, measure::Peak(tone), 10);

    form->FocusControl(form->edtFreq);
    form->edtFreq->SetText("");
    Type(u"440\r");
    const std::vector<int16_t> after = PlayedNext(44100 / 2);
    ASSERT_GT(after.size(), 4410u);
    EXPECT_NEAR(440.0, measure::Frequency(after, 44100), 0.5);

    Click(form->btnStop);
    EXPECT_TRUE(form->btnStart->Enabled());
    EXPECT_FALSE(form->btnStop->Enabled());
    EXPECT_FALSE(form->sg1->Enabled());
    // The device plays out what it holds, then nothing more.
    ASSERT_TRUE(PlayOut());
    const size_t played = PlayedLeft().size();
    RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(played, PlayedLeft().size());
    // Start again plays again: the generator reopens the device.
    Click(form->btnStart);
    ASSERT_TRUE(PumpUntil([&] { return backend->Sessions().size() == 2; }));
    ASSERT_TRUE(PlayUntil(44100 / 2));
    EXPECT_NEAR(440.0, measure::Frequency(PlayedLeft(), 44100), 0.5);
    EXPECT_TRUE(Shown.empty());
}

// The spinner's items in its own order: sine, square, triangle. Each choice reaches the
// generator and changes the shape of the tone played (its crest factor), not its pitch.
TEST_F(MainWindowTest, TheSpinnerSwitchesSineSquareAndTriangle) {
    EXPECT_EQ("Sine Wave", form->spWave->Columns()->Items(0)->CustomItems()->Items(0)->Text());
    Click(form->btnStart);
    ASSERT_TRUE(PlayUntil(1)); // past the prefill: the device plays
    form->FocusControl(form->spWave);
    const struct {
        platform::WPARAM key;
        audio::TALSignalType waveform;
        double crest; // peak over RMS of the waveform
    } cases[] = {{platform::VK_DOWN, audio::atSquare, 1.0},
                 {platform::VK_DOWN, audio::atTriangle, std::sqrt(3.0)},
                 {platform::VK_HOME, audio::atTone, std::sqrt(2.0)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.waveform));
        PressKey(form->spWave, c.key);
        EXPECT_EQ(c.waveform, form->sg1->SignalType());
        const std::vector<int16_t> tone = PlayedNext(44100 / 2);
        ASSERT_GT(tone.size(), 4410u);
        EXPECT_NEAR(c.crest, measure::CrestFactor(tone), 0.05);
        EXPECT_NEAR(528.0, measure::Frequency(tone, 44100), 1.0);
    }
    // Another value than the three items' changes nothing.
    for (double other : {3.0, 0.5, -1.0, double(NAN)}) {
        form->spWaveSelectedValueChanged(nullptr, 0, 0, other, controls::rtCustom);
        EXPECT_EQ(audio::atTone, form->sg1->SignalType()) << other;
    }
    EXPECT_TRUE(Shown.empty());
}

TEST_F(MainWindowTest, ThePointerOverTheSliderLightsTheNeedleCentre) {
    form->tbVol->Perform(platform::CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(platform::clLime, form->ga1->Needle()->InnerCenterColor());
    form->tbVol->Perform(platform::CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(platform::clMedGray, form->ga1->Needle()->InnerCenterColor());
}

TEST_F(MainWindowTest, ClickingTheExitTabEndsTheProgram) {
    Click(form->btnStart); // also while a tone plays
    ClickTab(form->pgExit);
    EXPECT_EQ(form->pgExit, form->pgKWZ->ActivePage());
    EXPECT_TRUE(platform::Application->Terminated());
}

// The About page, reached through its tab: three pictures, the icon, and the button that opens
// the web address.
TEST_F(MainWindowTest, TheAboutPageShowsThePicturesAndItsButtonOpensTheWebAddress) {
    ClickTab(form->pgAbout);
    ASSERT_EQ(form->pgAbout, form->pgKWZ->ActivePage());
    for (platform::TImage *image : {form->Image1, form->Image2, form->Image3}) {
        SCOPED_TRACE(image->Name());
        const platform::TGraphic *picture = image->Picture()->Graphic();
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ("TJPEGImage", picture->ClassName());
        EXPECT_EQ(310, picture->Width());
        EXPECT_EQ(300, picture->Height());
        EXPECT_TRUE(image->Stretch());
    }
    EXPECT_FALSE(form->Icon()->Empty());
    EXPECT_EQ(256, form->Icon()->Decode().width()); // the largest of its images
    EXPECT_FALSE(form->Widget()->windowIcon().isNull());

    Click(form->Button1);
    EXPECT_EQ(std::vector<std::string>{"https://sonvexa.example.org/"}, opened);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Shown.empty());
}

} // namespace
