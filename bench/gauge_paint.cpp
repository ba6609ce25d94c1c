// The main window's dial gauge (280 x 280, as its stored layout makes it): a PNG (in the folder
// given as the first argument, default "gauge_paint"), the time of one repaint in the window,
// of one paint on its own, and of one animation step, which moves the needle and repaints.
#include "bench/MainWindowBench.h"

#include "platform/gdi/Canvas.h"
#include "platform/graphics/Bitmap.h"

namespace {

using app::TForm1;
using platform::TControl;

void GaugeRepaint(benchmark::State &state) {
    bench::TimeRepaint(state, [](TForm1 &f) -> TControl * { return f.ga1; });
}
BENCHMARK(GaugeRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The gauge's own picture on a bitmap, without the page behind it.
void FullPaint(benchmark::State &state) {
    TForm1 *form = bench::ShowMainWindow();
    controls::TAdvSmoothGauge &gauge = *form->ga1;
    auto *bitmap = platform::Create<platform::TBitmap>();
    bitmap->SetSize(gauge.Width(), gauge.Height());
    for (auto _ : state)
        gauge.DrawGauge(bitmap->Canvas(), platform::Rect(0, 0, gauge.Width(), gauge.Height()));
    platform::Free(bitmap);
    bench::CloseMainWindow(form);
}
BENCHMARK(FullPaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// One moving tick of the needle swinging between 0 and 100: the step and its repaint.
void AnimationStep(benchmark::State &state) {
    TForm1 *form = bench::ShowMainWindow();
    controls::TAdvSmoothGauge &gauge = *form->ga1;
    double target = 100;
    for (auto _ : state) {
        if (gauge.Value() == gauge.ValueTarget()) {
            target = 100 - target;
            gauge.SetValue(target);
        }
        gauge.AnimateGauge(&gauge);
        bench::RepaintNow(gauge);
    }
    bench::CloseMainWindow(form);
}
BENCHMARK(AnimationStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void Capture(const std::filesystem::path &dir) {
    TForm1 *form = bench::ShowMainWindow();
    bench::SaveControl(*form, *form->ga1, dir / "gauge.png");
    bench::CloseMainWindow(form);
}

} // namespace

int main(int argc, char **argv) {
    return bench::RunPaintBenchmarks(argc, argv, "gauge_paint", Capture);
}
