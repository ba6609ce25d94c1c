// The level slider and the waveform spinner as the main window lays them out: PNGs of each
// (in the folder given as the first argument, default "controls_paint") and the time of one
// paint of each. A control that paints in more than 2 ms stutters its animation.
#include "controls/ControlsStartup.h"
#include "controls/spinner/AdvSmoothSpinner.h"
#include "controls/trackbar/AdvSmoothTrackBar.h"
#include "graphics/GraphicsStartup.h"
#include "tests/controls/spinner/WaveSpinnerLayout.h"

#include "platform/controls/Form.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiStartup.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Reader.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

using namespace platform;

// The generator page's colours behind the controls.
TForm *MakeForm() {
    TForm *form = Create<TForm>(nullptr);
    form->SetBounds(0, 0, 643, 446);
    form->SetColor(clBlack);
    form->Font()->SetName("Tahoma");
    form->Font()->SetHeight(-11);
    return form;
}

// tbVol with the settings the main window stores.
controls::TAdvSmoothTrackBar *AddLevelSlider(TForm *form) {
    auto *bar = Create<controls::TAdvSmoothTrackBar>(form);
    bar->SetDirection(controls::dHorizontal);
    bar->SetBounds(303, 340, 280, 35);
    bar->SetMaximum(100);
    bar->SetStep(1);
    bar->SetPosition(50);
    bar->SetSnapMargin(10);
    bar->SetShowTickMarks(false);
    bar->SetShowProgress(false);
    bar->Fill()->SetColor(clBlack);
    bar->Fill()->SetColorTo(0x333333);
    bar->Fill()->SetBorderColor(clSilver);
    bar->ThumbFill()->SetColor(clGray);
    bar->ThumbFill()->SetGradientType(graphics::gtForwardDiagonal);
    bar->ThumbFill()->SetRounding(10);
    bar->SetTabStop(false);
    bar->SetParent(form);
    return bar;
}

// spWave as the main window stores it, resting on the item `row`.
controls::TAdvSmoothSpinner *AddWaveSpinner(TForm *form, int row) {
    auto *spinner = static_cast<controls::TAdvSmoothSpinner *>(
        ReadComponentText(controltest::kWaveSpinnerLayout, form));
    spinner->Columns()->Items(0)->SetSelectedValue(row);
    spinner->SetParent(form);
    return spinner;
}

void Pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void SaveControl(TForm *form, TControl *control, const std::filesystem::path &file) {
    control->Invalidate();
    Pump();
    form->Widget()
        ->grab(QRect(control->Left(), control->Top(), control->Width(), control->Height()))
        .toImage()
        .save(QString::fromStdString(file.string()));
}

void LevelSliderPaint(benchmark::State &state) {
    TForm *form = MakeForm();
    TControl *bar = AddLevelSlider(form);
    form->Show();
    Pump();
    for (auto _ : state)
        bar->Repaint();
    Free(form);
    Pump();
}
BENCHMARK(LevelSliderPaint)->Unit(benchmark::kMicrosecond);

void WaveSpinnerPaint(benchmark::State &state) {
    TForm *form = MakeForm();
    TControl *spinner = AddWaveSpinner(form, 1);
    form->Show();
    Pump();
    for (auto _ : state)
        spinner->Repaint();
    Free(form);
    Pump();
}
BENCHMARK(WaveSpinnerPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    GuiEventLoop loop(argc, argv);
    AddGdiStartupSteps();
    graphics::AddGraphicsStartupSteps();
    controls::AddControlsStartupSteps();
    RunStartup();
    std::filesystem::path dir = "controls_paint";
    if (argc > 1 && std::string(argv[1]).rfind("--", 0) != 0)
        dir = argv[1];
    std::filesystem::create_directories(dir);
    {
        TForm *form = MakeForm();
        TControl *bar = AddLevelSlider(form);
        form->Show();
        SaveControl(form, bar, dir / "level_slider.png");
        Free(form);
        Pump();
    }
    for (int row : {0, 1}) {
        TForm *form = MakeForm();
        TControl *spinner = AddWaveSpinner(form, row);
        form->Show();
        SaveControl(form, spinner,
                    dir / (row == 0 ? "wave_spinner.png" : "wave_spinner_square.png"));
        Free(form);
        Pump();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RunShutdown();
    return 0;
}
