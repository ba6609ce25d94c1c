// The track bar: scale labels coloured by the thumb's side, the progress area, the glass over
// the bar, the thumb's grip and the focus outline, lying and standing.
#include "tests/render/Stage.h"

#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "platform/ui/Timer.h"

namespace render {

namespace {

using controls::TAdvSmoothTrackBar;

// The main window's level slider as its layout stores it (events left out).
const char kLevelSlider[] = R"(    Fill.Color = clBlack
    Fill.ColorTo = 3355443
    Fill.BorderColor = clSilver
    ThumbFill.Color = clGray
    ThumbFill.GradientType = gtForwardDiagonal
    ThumbFill.Rounding = 10
    Maximum = 100.0
    Step = 1.0
    PositionToolTipFormat = '%.2f'
    SnapMargin = 10.0
    TabStop = False
)";

TAdvSmoothTrackBar &Bar(Stage &s) {
    return s.Get<TAdvSmoothTrackBar>("Subject");
}

// Runs the glow a position change starts to its end on our ticks, so the picture holds none.
void EndGlow(Stage &s) {
    TAdvSmoothTrackBar &bar = Bar(s);
    for (int i = 0; i < bar.ComponentCount(); ++i)
        if (auto *timer = dynamic_cast<platform::TTimer *>(bar.Components(i)))
            for (int tick = 0; tick < 1000 && bar.GlowPos() != TAdvSmoothTrackBar::kNoGlow; ++tick)
                timer->OnTimer(timer);
    PumpPaints();
}

const char kLying[] = "    Direction = dHorizontal\n    ValueFormat = '%g db'\n";
const char kStanding[] = "    Direction = dVertical\n    ValueFormat = '%g'\n    Step = 20.0\n";
const char kProgress[] = "    ShowProgress = True\n    ProgressFill.Color = 33023\n"
                         "    ProgressFill.ColorTo = clYellow\n";

} // namespace

std::vector<RenderCase> TrackBarCases() {
    return ControlCases(
        {"track bar", "TAdvSmoothTrackBar", 280, 35, "clBlack", kLevelSlider},
        {
            {"trackbar_main", "as the main window has it: at 50, labels each side coloured",
             std::string(kLying) +
                 "    Position = 50.0\n    ShowTickMarks = False\n    ShowProgress = False\n",
             EndGlow},
            {"trackbar_progress", "at 70 with the progress area and tick marks",
             std::string(kLying) + kProgress +
                 "    Position = 70.0\n    Step = 10.0\n    ShowTickMarks = True\n",
             EndGlow, 280, 50},
            {"trackbar_focus", "focused: the outline around the bar",
             std::string(kLying) +
                 "    Position = 20.0\n    Step = 20.0\n    ShowProgress = False\n",
             [](Stage &s) {
                 Bar(s).SetTabStop(true);
                 s.Form().FocusControl(&Bar(s));
                 EndGlow(s);
             }},
            {"trackbar_vertical", "standing, at 30 with the progress area",
             std::string(kStanding) + kProgress + "    Position = 30.0\n", EndGlow, 60, 220},
        });
}

} // namespace render
