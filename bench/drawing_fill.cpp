// Time per paint of the fill the gauge and the track bar paint most: rounded, vertical
// gradient with a border and a drop shadow, 200 x 40, anti-aliased.
#include "graphics/GraphicsStartup.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPImage.h"

#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace graphics;

void ConfigureControlFill(TGDIPFill &fill, bool mirrored) {
    fill.SetColor(0x00F5E6D7);
    fill.SetColorTo(0x00C89664);
    fill.SetGradientType(gtVertical);
    fill.SetRounding(8);
    fill.SetBorderColor(0x00805030);
    fill.SetShadowOffset(3);
    if (mirrored) {
        fill.SetColorMirror(0x00B08050);
        fill.SetColorMirrorTo(0x00E0C0A0);
        fill.SetGradientMirrorType(gtVertical);
    }
}

void RoundedGradientShadowedFill(benchmark::State &state) {
    TGPBitmap bitmap(200, 40);
    TGPGraphics graphics(&bitmap);
    graphics.SetSmoothingMode(platform::SmoothingModeAntiAlias);
    TGDIPFill fill;
    ConfigureControlFill(fill, state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fill.Fill(&graphics, TGPRectF{0, 0, 200, 40}));
        graphics.Flush();
    }
    state.SetLabel(state.range(0) ? "with mirror half" : "one gradient");
}
BENCHMARK(RoundedGradientShadowedFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    // Fonts need the GUI application; no window is shown, so no display is needed either.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::GuiEventLoop loop(argc, argv);
    graphics::AddGraphicsStartupSteps();
    platform::RunStartup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::RunShutdown();
    return 0;
}
