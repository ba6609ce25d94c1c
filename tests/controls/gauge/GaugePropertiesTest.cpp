#include "tests/controls/gauge/GaugeFixture.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Reader.h"

namespace gaugetest {

using namespace controls;
using namespace platform;

/// A stored layout's root whose handler counts the value reports of the gauge it holds.
class TGaugeHost : public TComponent {
    PLATFORM_CLASS(TComponent)
    using TComponent::TComponent;
    std::vector<double> reported;
    void GaugeValueChanged(TObject *, double value) { reported.push_back(value); }
};

PLATFORM_DESCRIBE(TGaugeHost, .Method("GaugeValueChanged", &TGaugeHost::GaugeValueChanged))

TEST_F(GaugeTest, RangeCheckedWriters) {
    struct Case {
        const char *name;
        std::function<void(int)> write;
        std::function<int()> read;
        std::vector<int> refused, accepted;
    } cases[] = {
        {"DivisionCount",
         [&](int v) { gauge->SetDivisionCount(v); },
         [&] { return gauge->DivisionCount(); },
         {1, 25, 0},
         {2, 24}},
        {"SubDivisionCount",
         [&](int v) { gauge->SetSubDivisionCount(v); },
         [&] { return gauge->SubDivisionCount(); },
         {0, 11},
         {1, 10}},
        {"Center",
         [&](int v) { gauge->Arc()->Threshold()->SetCenter(v); },
         [&] { return int(gauge->Arc()->Threshold()->Center()); },
         {120, -1},
         {100, 0}},
        {"Span",
         [&](int v) { gauge->Arc()->Threshold()->SetSpan(v); },
         [&] { return gauge->Arc()->Threshold()->Span(); },
         {101, -1},
         {0, 100}},
    };
    for (const Case &c : cases) {
        for (int v : c.accepted) {
            c.write(v);
            EXPECT_EQ(c.read(), v) << c.name;
        }
        const int kept = c.read();
        const int changes = recorder.changes;
        for (int v : c.refused) {
            c.write(v);
            EXPECT_EQ(c.read(), kept) << c.name << " " << v;
        }
        EXPECT_EQ(recorder.changes, changes) << c.name;
    }
}

TEST_F(GaugeTest, SubObjectChangesReachTheGaugeOnce) {
    struct Case {
        const char *name;
        std::function<void()> write;
    } cases[] = {
        {"Needle.InnerCenterColor", [&] { gauge->Needle()->SetInnerCenterColor(0x00FF00); }},
        {"InnerCircle.Gloss.Color", [&] { gauge->InnerCircle()->Gloss()->SetColor(clNone); }},
        {"Arc.Threshold.Color", [&] { gauge->Arc()->Threshold()->SetColor(clMaroon); }},
        {"Digit.Visible", [&] { gauge->Digit()->SetVisible(false); }},
        {"OuterRim.Width", [&] { gauge->OuterRim()->SetWidth(7); }},
        {"Font.Color", [&] { gauge->Font()->SetColor(clWhite); }},
        {"DialText", [&] { gauge->SetDialText("Level"); }},
    };
    for (const Case &c : cases) {
        recorder.changes = 0;
        c.write();
        EXPECT_EQ(recorder.changes, 1) << c.name;
        c.write(); // the same value again
        EXPECT_EQ(recorder.changes, 1) << c.name;
    }
    // The span writer has no equality test: writing it again still reports.
    recorder.changes = 0;
    gauge->Arc()->Threshold()->SetSpan(25);
    EXPECT_EQ(recorder.changes, 1);
}

TEST_F(GaugeTest, SectionsReportWhenAddedChangedAndDeleted) {
    TAdvSmoothGaugeSection *section = gauge->Sections()->Add();
    EXPECT_EQ(recorder.changes, 1);
    EXPECT_EQ(section->Color(), TColor(0xFF0000));
    EXPECT_EQ(section->EndValue(), 100);
    EXPECT_EQ(section->OuterMargin(), 20);
    section->Gloss()->SetOpacity(10);
    EXPECT_EQ(recorder.changes, 2);
    gauge->Sections()->Delete(0);
    EXPECT_EQ(recorder.changes, 3);
}

TEST_F(GaugeTest, AssigningASubObjectCopiesIntoTheOwnOne) {
    TAdvSmoothGauge *other = Create<TAdvSmoothGauge>(nullptr);
    other->OuterCircle()->SetColor(0x123456);
    other->OuterCircle()->SetWidth(0.1);
    other->OuterCircle()->SetOpacity(9);
    TAdvSmoothGaugeOuterCircle *own = gauge->OuterCircle();
    gauge->SetOuterCircle(other->OuterCircle());
    EXPECT_EQ(gauge->OuterCircle(), own);
    EXPECT_EQ(own->Color(), 0x123456);
    EXPECT_EQ(own->Width(), 0.1);
    EXPECT_EQ(own->Opacity(), 9);
    Free(other);
}

TEST_F(GaugeTest, AssignCopiesTheShownValueNotTheTarget) {
    TAdvSmoothGauge *other = Create<TAdvSmoothGauge>(nullptr);
    other->SetAnimation(false);
    other->SetValue(30);
    other->SetAnimation(true);
    other->SetValue(90);
    other->SetDialText("Level");
    other->SetValueFormat("000");
    other->Arc()->Threshold()->SetCenter(95);
    gauge->Assign(other);
    EXPECT_EQ(gauge->Value(), 30);
    EXPECT_EQ(gauge->ValueTarget(), 0);
    EXPECT_EQ(gauge->DialText(), "Level");
    EXPECT_EQ(gauge->ValueFormat(), "000.00"); // not copied
    EXPECT_EQ(gauge->Arc()->Threshold()->Center(), 95);
    Free(other);
    // Copying a gauge onto itself keeps its sections.
    gauge->Sections()->Add()->SetEndValue(40);
    gauge->Assign(gauge);
    ASSERT_EQ(gauge->Sections()->Count(), 1);
    EXPECT_EQ(gauge->Sections()->Items(0)->EndValue(), 40);
}

TEST_F(GaugeTest, VersionAndDefaults) {
    gauge->SetVersion("9.9.9.9");
    EXPECT_EQ(gauge->Version(), "1.3.5.1");
    EXPECT_EQ(gauge->GetThemeID(), "TAdvSmoothGauge");
    EXPECT_EQ(gauge->Width(), 200);
    EXPECT_TRUE(gauge->TabStop());
    EXPECT_EQ(gauge->Font()->Size(), 14);
    EXPECT_EQ(gauge->ValueFont()->Size(), 11);
    EXPECT_EQ(gauge->Arc()->Threshold()->EndValue(), 0); // 100 only for a designed gauge
    EXPECT_EQ(gauge->MinimumValue(), 0);
    EXPECT_EQ(gauge->MaximumValue(), 100);
    EXPECT_EQ(gauge->Value(), 0);
    EXPECT_EQ(gauge->AnimationFactor(), 5);
    EXPECT_TRUE(gauge->Animation());
    EXPECT_TRUE(gauge->ShowValues());
    EXPECT_EQ(gauge->DivisionCount(), 10);
    EXPECT_EQ(gauge->SubDivisionCount(), 3);
    EXPECT_EQ(gauge->DivisionWidth(), 5);
    EXPECT_EQ(gauge->SubDivisionWidth(), 2);
    EXPECT_EQ(gauge->DialText(), "");
    EXPECT_EQ(gauge->ValueFormat(), "000.00");
    EXPECT_EQ(gauge->NeedleType(), ntPointer);
    EXPECT_EQ(gauge->TextRendering(), tClearType);
    EXPECT_EQ(gauge->Sections()->Count(), 0);
    EXPECT_TRUE(gauge->Digit()->Visible());
    EXPECT_EQ(gauge->Digit()->Alignment(), taCenter);
    EXPECT_EQ(gauge->OuterCircle()->Width(), 0.03);
    EXPECT_EQ(gauge->OuterRim()->Width(), 2);
    EXPECT_EQ(gauge->Arc()->Width(), 0.03);
    const TAdvSmoothGaugeThreshold &band = *gauge->Arc()->Threshold();
    EXPECT_EQ(band.Center(), 25);
    EXPECT_EQ(band.Span(), 25);
    EXPECT_EQ(band.StartAngle(), 135);
    EXPECT_EQ(band.SweepAngle(), 270);
    EXPECT_EQ(band.StartValue(), 0);
    EXPECT_EQ(band.ThresholdKind(), tkAngle);
    EXPECT_EQ(gauge->Arc()->StartAngle(), 135);
    EXPECT_EQ(gauge->Arc()->StopAngle(), 405);
    const TAdvSmoothGaugeSection &section = *gauge->Sections()->Add();
    const struct {
        const char *name;
        TColor value, expected;
    } colours[] = {
        {"Digit", gauge->Digit()->Color(), 0x00FC7C},
        {"Digit.BackGround", gauge->Digit()->BackGroundColor(), 0x808080},
        {"OuterCircle", gauge->OuterCircle()->Color(), 0x908070},
        {"InnerCircle", gauge->InnerCircle()->Color(), 0xFF0000},
        {"InnerCircle.Gloss", gauge->InnerCircle()->Gloss()->Color(), 0xFFFFFF},
        {"OuterRim", gauge->OuterRim()->Color(), 0x908070},
        {"Needle", gauge->Needle()->Color(), 0x00FC7C},
        {"Needle.Shine", gauge->Needle()->ShineColor(), 0x00FC7C},
        {"Needle.ShineTo", gauge->Needle()->ShineColorTo(), 0xD3D3D3},
        {"Needle.OuterCenter", gauge->Needle()->OuterCenterColor(), 0xFF0000},
        {"Needle.OuterCenterTo", gauge->Needle()->OuterCenterColorTo(), 0xFF0000},
        {"Needle.InnerCenter", gauge->Needle()->InnerCenterColor(), 0x8B0000},
        {"Needle.InnerCenterTo", gauge->Needle()->InnerCenterColorTo(), 0x8B0000},
        {"Arc", gauge->Arc()->Color(), 0x8B0000},
        {"Threshold", band.Color(), 0x00FC7C},
        {"Division", gauge->DivisionColor(), 0x00FC7C},
        {"SubDivision", gauge->SubDivisionColor(), 0x00FC7C},
        {"Font", gauge->Font()->Color(), 0x00FC7C},
        {"ValueFont", gauge->ValueFont()->Color(), 0x00FC7C},
        {"Section", section.Color(), 0xFF0000},
    };
    for (const auto &c : colours)
        EXPECT_EQ(c.expected, c.value) << c.name;
    const struct {
        const char *name;
        int32_t value, expected;
    } opacities[] = {
        {"Digit.BackGround", gauge->Digit()->BackGroundOpacity(), 30},
        {"OuterCircle", gauge->OuterCircle()->Opacity(), 100},
        {"InnerCircle", gauge->InnerCircle()->Opacity(), 150},
        {"InnerCircle.Gloss", gauge->InnerCircle()->Gloss()->Opacity(), 72},
        {"OuterRim", gauge->OuterRim()->Opacity(), 255},
        {"Needle.OuterCenter", gauge->Needle()->OuterCenterOpacity(), 100},
        {"Needle.InnerCenter", gauge->Needle()->InnerCenterOpacity(), 255},
        {"Arc", gauge->Arc()->Opacity(), 200},
        {"Threshold", band.Opacity(), 200},
        {"Section", section.Opacity(), 150},
    };
    for (const auto &o : opacities)
        EXPECT_EQ(o.expected, o.value) << o.name;
    EXPECT_EQ(section.StartValue(), 0);
    EXPECT_EQ(section.EndValue(), 100);
    EXPECT_EQ(section.OuterMargin(), 20);
    EXPECT_EQ(section.InnerMargin(), 0);
}

TEST_F(GaugeTest, StylePresets) {
    struct Case {
        graphics::TSmoothStyle style;
        TColor arc, needle, innerCenterTo, valueFont;
    } cases[] = {
        {graphics::tsOffice2003Blue, 0xD68759, 0x962D00, 0x8B0000 /* kept */, 0x962D00},
        {graphics::tsOffice2007Luna, 0xFFEFE3, 0xFFD2AF, 0xFFD2AF, 0x962D00},
        {graphics::tsTerminal, clBtnFace, 0x808080, 0x808080, 0x000000},
        {graphics::tsOffice2010Black, 0xD7D7D6, 0x656565, 0x808080 /* kept */, 0xFFFFFF},
    };
    for (const Case &c : cases) {
        gauge->SetComponentStyle(c.style);
        EXPECT_EQ(gauge->Arc()->Color(), c.arc) << int(c.style);
        EXPECT_EQ(gauge->Needle()->Color(), c.needle) << int(c.style);
        EXPECT_EQ(gauge->Needle()->InnerCenterColorTo(), c.innerCenterTo) << int(c.style);
        EXPECT_EQ(gauge->ValueFont()->Color(), c.valueFont) << int(c.style);
        EXPECT_EQ(gauge->Font()->Color(), c.valueFont) << int(c.style);
    }
    EXPECT_EQ(gauge->Needle()->ShineColor(), TColor(0xFFFFFF));
    gauge->ValueFont()->SetColor(0x0000AA);
    gauge->SetComponentStyle(graphics::tsCustom);
    EXPECT_EQ(gauge->Font()->Color(), 0x0000AA);
    EXPECT_EQ(gauge->Arc()->Color(), TColor(0xD7D7D6));
}

TEST(GaugeLoading, StoredValuesApplyWithoutAnimationOrDesignDefaults) {
    auto *gauge = static_cast<TAdvSmoothGauge *>(ReadComponentText(
        "object ga1: TAdvSmoothGauge\n"
        "  Left = 303\n  Top = 44\n  Width = 280\n  Height = 280\n"
        "  AnimationFactor = 8\n  Value = 50.0\n  DialText = 'Level'\n  ValueFormat = '000'\n"
        "  Needle.InnerCenterColor = clMedGray\n  Needle.InnerCenterColorTo = clMedGray\n"
        "  Arc.Color = 5723991\n  Arc.Width = 0.02\n  Arc.Opacity = 150\n"
        "  Arc.Threshold.Color = clMaroon\n  Arc.Threshold.Center = 95.0\n"
        "  Arc.Threshold.Span = 10\n  Arc.Threshold.EndValue = 100.0\n"
        "  Sections = <>\n  TabStop = False\n  TabOrder = 1\nend\n",
        nullptr));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Value(), 50);
    EXPECT_EQ(gauge->ValueTarget(), 50);
    EXPECT_EQ(gauge->AnimationFactor(), 8);
    EXPECT_EQ(gauge->Needle()->InnerCenterColor(), clMedGray);
    EXPECT_EQ(gauge->Arc()->Threshold()->Center(), 95);
    EXPECT_FALSE(gauge->TabStop());
    EXPECT_EQ(gauge->Version(), "1.3.5.1");
    EXPECT_DOUBLE_EQ(gauge->ThresholdStart(), 378);
    EXPECT_EQ(gauge->CalibrationValues()[50].ValueType, cvLarge); // 10 divisions of 4
    Free(gauge);
}

TEST(GaugeLoading, StoredRangeReportsNothingOnceHandlersAreBound) {
    RegisterClass(TGaugeHost::StaticClass());
    auto *host = static_cast<TGaugeHost *>(
        ReadComponentText("object Host: TGaugeHost\n"
                          "  object g: TAdvSmoothGauge\n"
                          "    MinimumValue = 150\n    MaximumValue = 200\n    Value = 170.0\n"
                          "    Animation = False\n    OnValueChanged = GaugeValueChanged\n"
                          "  end\nend\n",
                          nullptr));
    ASSERT_NE(host, nullptr);
    auto *gauge = static_cast<TAdvSmoothGauge *>(host->FindComponent("g"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->MinimumValue(), 150);
    EXPECT_EQ(gauge->Value(), 170);
    EXPECT_TRUE(host->reported.empty());
    gauge->SetMaxValue(160); // after loading the writer reports as usual
    EXPECT_EQ(host->reported, (std::vector<double>{160}));
    Free(host);
}

TEST(GaugeLoading, AStoredRangeAboveTheDefaultIsKept) {
    struct Case {
        const char *text;
        int min, max;
    } cases[] = {
        {"  MinimumValue = 150\n  MaximumValue = 200\n", 150, 200},
        {"  MaximumValue = -10\n  MinimumValue = -40\n", -40, -10},
        {"  MinimumValue = 60\n  MaximumValue = 60\n", 60, 100}, // an empty pair: min applies
    };
    for (const Case &c : cases) {
        auto *gauge = static_cast<TAdvSmoothGauge *>(ReadComponentText(
            std::string("object g: TAdvSmoothGauge\n") + c.text + "  Value = 170\nend\n", nullptr));
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->MinimumValue(), c.min) << c.text;
        EXPECT_EQ(gauge->MaximumValue(), c.max) << c.text;
        EXPECT_GE(gauge->Value(), c.min) << c.text;
        EXPECT_LE(gauge->Value(), c.max) << c.text;
        Free(gauge);
    }
}

} // namespace gaugetest
