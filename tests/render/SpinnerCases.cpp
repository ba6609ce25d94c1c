// The spinner: the custom list of the main window, a number column beside it, the selected row
// and the hover fill.
#include "tests/render/Stage.h"

#include "tests/controls/spinner/WaveSpinnerLayout.h"

#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/spinner/AdvSmoothSpinnerColumn.h"

#include "platform/ui/MouseMessages.h"

namespace render {

namespace {

using controls::TAdvSmoothSpinner;

// Ticks the animation until no column moves, as its timer would.
void Settle(TAdvSmoothSpinner &spinner) {
    auto animating = [&] {
        for (int i = 0; i < spinner.Columns()->Count(); ++i)
            if (spinner.Columns()->Items(i)->Animating())
                return true;
        return false;
    };
    for (int tick = 0; tick < 1000 && animating(); ++tick)
        spinner.Animate(&spinner);
}

// The main window's spinner on a form, after `act`; the picture is the spinner's own.
RenderCase Spinner(const char *name, const char *state, void (*act)(TAdvSmoothSpinner &)) {
    return {name, "spinner", state, [act] {
                Stage stage(std::string("object Stage: TForm\n  ClientWidth = 320\n"
                                        "  ClientHeight = 280\n  Color = clBlack\n") +
                            controltest::kWaveSpinnerLayout + "end\n");
                auto &spinner = stage.Get<TAdvSmoothSpinner>("spWave");
                act(spinner);
                Settle(spinner);
                return stage.Picture(spinner);
            }};
}

} // namespace

std::vector<RenderCase> SpinnerCases() {
    return {
        Spinner("spinner_main", "as the main window has it: Sine Wave selected",
                [](TAdvSmoothSpinner &) {}),
        Spinner("spinner_last_item", "Triangle Wave selected: no row below it",
                [](TAdvSmoothSpinner &s) { s.Columns()->Items(0)->SetSelectedValue(2); }),
        Spinner("spinner_number_column", "a number column of 0 to 20 beside the list, at 7",
                [](TAdvSmoothSpinner &s) {
                    s.Columns()->Items(0)->SetWidth(110);
                    auto *numbers = s.Columns()->Add();
                    numbers->SetRangeType(controls::rtNumber);
                    numbers->SetRangeFrom(0);
                    numbers->SetRangeTo(20);
                    numbers->SetValueFormat("%g");
                    numbers->SetSelectedValue(7);
                }),
        Spinner("spinner_hover", "the mouse over the column: hover fill",
                [](TAdvSmoothSpinner &s) {
                    s.Perform(platform::WM_MOUSEMOVE, 0, platform::MAKELPARAM(90, 30));
                    PumpPaints();
                }),
    };
}

} // namespace render
