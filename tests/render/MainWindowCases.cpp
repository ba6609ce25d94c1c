// The whole main window: a layout or colour change anywhere shows here.
#include "tests/render/Stage.h"

#include "tests/support/Owned.h"

#include "app/main/Form1.h"

#include "platform/audio/WaveBackend.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/rtl/Object.h"
#include "platform/ui/MouseMessages.h"

namespace render {

namespace {

using app::TForm1;

// A press and release of the left button at a client point.
void Click(platform::TControl &control, int x, int y) {
    const platform::LPARAM at = platform::MAKELPARAM(x, y);
    control.Perform(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
    control.Perform(platform::WM_LBUTTONUP, 0, at);
    PumpPaints();
}

// The window made from its stored layout and shown, after `act`.
QImage MainWindow(void (*act)(TForm1 &)) {
    // Start plays into nothing, whatever sound device the machine has.
    platform::SelectWaveBackend(std::make_shared<platform::CaptureBackend>(
        platform::CaptureOptions{"", {"Default"}, false}));
    Owned<TForm1> form(platform::Create<TForm1>(nullptr));
    form->Show();
    PumpPaints();
    act(*form);
    PumpPaints();
    const QImage picture = WindowPicture(*form, *form);
    form.reset();
    platform::SelectWaveBackend(nullptr);
    return picture;
}

} // namespace

std::vector<RenderCase> MainWindowCases() {
    const char *what = "main window";
    return {
        {"window_start", what, "as shown at start: generator page, stopped",
         [] { return MainWindow([](TForm1 &) {}); }},
        {"window_playing", what, "after a click on Start: Start greyed, Stop live",
         [] { return MainWindow([](TForm1 &f) { Click(*f.btnStart, 40, 17); }); }},
        {"window_about", what, "the About page after a click on its tab",
         [] {
             return MainWindow([](TForm1 &f) {
                 const platform::TRect tab = f.pgKWZ->GetTabRect(f.pgAbout);
                 Click(*f.pgKWZ, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
             });
         }},
    };
}

} // namespace render
