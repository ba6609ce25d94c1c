// The gradient label: caption brushes, gradient directions and the shadowed caption.
#include "tests/render/Stage.h"

#include "controls/label/AdvSmoothLabel.h"

namespace render {

namespace {

using controls::TAdvSmoothLabel;

// The main window's label look, with a larger caption so its brush shows.
const char kLabel[] = R"(    Fill.ColorMirror = clNone
    Fill.ColorMirrorTo = clNone
    Fill.BorderColor = clNone
    Fill.Rounding = 0
    Fill.ShadowOffset = 0
    Caption.Text = 'Set Waveform'
    Caption.Font.Height = -24
    Caption.Font.Name = 'Arial'
    Caption.Font.Style = [fsBold]
    Caption.ColorStart = clSilver
    Caption.ColorEnd = clWhite
)";

// A caption brush between two strong colours, of one gradient kind.
std::string Brush(const char *kind) {
    return std::string("    Caption.ColorStart = clRed\n    Caption.ColorEnd = clBlue\n") +
           "    Caption.GradientType = " + kind + "\n";
}

} // namespace

std::vector<RenderCase> LabelCases() {
    return ControlCases(
        {"label", "TAdvSmoothLabel", 200, 36, "clBlack", kLabel},
        {
            {"label_main", "as the main window has it: vertical silver to white", ""},
            {"label_horizontal", "horizontal red to blue", Brush("gtHorizontal")},
            {"label_forward_diagonal", "forward diagonal red to blue", Brush("gtForwardDiagonal")},
            {"label_backward_diagonal", "backward diagonal red to blue",
             Brush("gtBackwardDiagonal")},
            {"label_hatch", "hatched caption (diagonal cross, red on blue)",
             Brush("gtHatch") + "    Caption.HatchStyle = 5\n"},
            {"label_texture", "caption filled with a tiled picture", Brush("gtTexture"),
             [](Stage &s) {
                 auto picture = SamplePicture();
                 s.Get<TAdvSmoothLabel>("Subject").Caption()->SetPicture(picture.get());
             }},
            {"label_shadow", "caption with its shadow 3 px right and down",
             "    CaptionShadowVisible = True\n    CaptionShadowOffsetLeft = 3\n"
             "    CaptionShadowOffsetTop = 3\n    CaptionShadow.Text = 'Set Waveform'\n"
             "    CaptionShadow.Font.Height = -24\n    CaptionShadow.Font.Name = 'Arial'\n"
             "    CaptionShadow.Font.Style = [fsBold]\n    CaptionShadow.ColorStart = clGray\n"
             "    CaptionShadow.ColorEnd = clGray\n"},
        });
}

} // namespace render
