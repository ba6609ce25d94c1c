// The main window's smooth controls as its stored layout makes them: a PNG of each (in the folder
// given as the first argument, default "controls_paint") and the time of one repaint of each,
// the parent's background behind it included. More than 2 ms stutters an animation.
#include "bench/MainWindowBench.h"

#include <QRect>

namespace {

using app::TForm1;
using platform::TControl;

// The tab strip above the pages: the pager's own picture, without its pages.
QRect TabStrip(const TForm1 &form) {
    return QRect(0, 0, form.pgKWZ->Width(), form.pgGen->Top());
}

void LabelPaint(benchmark::State &state) {
    bench::TimeRepaint(state, [](TForm1 &f) -> TControl * { return f.AdvSmoothLabel1; });
}
BENCHMARK(LabelPaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void TrackBarPaint(benchmark::State &state) {
    bench::TimeRepaint(state, [](TForm1 &f) -> TControl * { return f.tbVol; });
}
BENCHMARK(TrackBarPaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void SpinnerPaint(benchmark::State &state) {
    bench::TimeRepaint(state, [](TForm1 &f) -> TControl * { return f.spWave; });
}
BENCHMARK(SpinnerPaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void TabPagerPaint(benchmark::State &state) {
    TForm1 *form = bench::ShowMainWindow();
    const QRect strip = TabStrip(*form);
    for (auto _ : state)
        form->pgKWZ->Widget()->repaint(strip);
    bench::CloseMainWindow(form);
}
BENCHMARK(TabPagerPaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void Capture(const std::filesystem::path &dir) {
    TForm1 *form = bench::ShowMainWindow();
    bench::SaveControl(*form, *form->AdvSmoothLabel1, dir / "label.png");
    bench::SaveControl(*form, *form->tbVol, dir / "level_slider.png");
    bench::SaveControl(*form, *form->spWave, dir / "wave_spinner.png");
    form->Widget()
        ->grab(TabStrip(*form))
        .toImage()
        .save(QString::fromStdString((dir / "tab_strip.png").string()));
    form->Widget()->grab().toImage().save(QString::fromStdString((dir / "window.png").string()));
    bench::CloseMainWindow(form);
}

} // namespace

int main(int argc, char **argv) {
    return bench::RunPaintBenchmarks(argc, argv, "controls_paint", Capture);
}
