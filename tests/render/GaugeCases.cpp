// The gauge: dial, scale numbers, arc and band, read-out, needle, caps and gloss.
#include "tests/render/Stage.h"

#include "controls/gauge/AdvSmoothGauge.h"

namespace render {

namespace {

using controls::TAdvSmoothGauge;

// The main window's gauge as its layout stores it.
const char kMainGauge[] = R"(    Value = 50.0
    AnimationFactor = 8
    Digit.Color = clRed
    Digit.BackGroundColor = clBlack
    OuterCircle.Color = clGray
    InnerCircle.Color = 5066061
    OuterRim.Color = clBlack
    SubDivisionCount = 1
    DivisionColor = clWhite
    SubDivisionColor = clGray
    DivisionWidth = 1
    DialText = 'Level'
    Font.Color = clWhite
    Font.Height = -19
    Font.Name = 'Tahoma'
    ValueFont.Color = clWhite
    ValueFont.Height = -15
    ValueFont.Name = 'Arial'
    ValueFormat = '000'
    Needle.OuterCenterColor = clBlack
    Needle.OuterCenterColorTo = clGray
    Needle.OuterCenterOpacity = 255
    Needle.InnerCenterColor = clMedGray
    Needle.InnerCenterColorTo = clMedGray
    Arc.Color = 5723991
    Arc.Width = 0.02
    Arc.Opacity = 150
    Arc.Threshold.Color = clMaroon
    Arc.Threshold.Center = 95.0
    Arc.Threshold.Span = 10
    Arc.Threshold.EndValue = 100.0
    TabStop = False
)";

// Handlers a program would hang on the gauge's text events.
struct GaugeTexts : platform::TObject {
    void ValueText(platform::TObject *, double value, std::string &text) {
        text = std::to_string(int(value) / 10) + "k";
    }
    void DisplayValue(platform::TObject *, double &value) { value = value * 2 + 1; }
};
GaugeTexts gaugeTexts;

TAdvSmoothGauge &Gauge(Stage &stage) {
    return stage.Get<TAdvSmoothGauge>("Subject");
}

} // namespace

std::vector<RenderCase> GaugeCases() {
    return ControlCases(
        {"gauge", "TAdvSmoothGauge", 280, 280, "clGray", kMainGauge},
        {
            {"gauge_main", "as the main window has it, needle at 50", ""},
            {"gauge_needle_0", "needle at 0", "    Value = 0.0\n"},
            {"gauge_needle_100", "needle at 100, inside the threshold band", "    Value = 100.0\n"},
            {"gauge_sections", "two coloured sections on the dial",
             "    Sections = <\n      item\n        StartValue = 10.0\n        EndValue = 40.0\n"
             "        Color = clLime\n      end\n      item\n        StartValue = 60.0\n"
             "        EndValue = 90.0\n        Color = clYellow\n        Opacity = 120\n"
             "      end>\n"},
            {"gauge_no_values", "ShowValues off: ticks without numbers",
             "    ShowValues = False\n"},
            {"gauge_value_text", "scale numbers through OnGetValueText", "",
             [](Stage &s) {
                 Gauge(s).OnGetValueText =
                     controls::TAdvSmoothGaugeGetValueText(&gaugeTexts, &GaugeTexts::ValueText);
                 Gauge(s).Invalidate();
             }},
            {"gauge_value_arc", "arc line from 20 to 80 by value (tkValue)",
             "    Arc.Threshold.ThresholdKind = tkValue\n    Arc.Threshold.StartValue = 20.0\n"
             "    Arc.Threshold.EndValue = 80.0\n    Arc.Color = clAqua\n    Arc.Opacity = 255\n"},
            {"gauge_no_digit", "Digit.Visible off: no read-out", "    Digit.Visible = False\n"},
            {"gauge_display_value", "read-out through OnDisplayValue (101 for 50)", "",
             [](Stage &s) {
                 Gauge(s).OnDisplayValue =
                     controls::TAdvSmoothGaugeDisplayValue(&gaugeTexts, &GaugeTexts::DisplayValue);
                 Gauge(s).Invalidate();
             }},
            {"gauge_small", "120 x 120, needle at 30", "    Value = 30.0\n", {}, 120, 120},
        });
}

} // namespace render
