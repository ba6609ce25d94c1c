// Time of one full paint of the dial gauge at the main window's size (280 x 280), and of one
// animation step, which moves the needle and pays for a full paint.
#include "controls/gauge/AdvSmoothGauge.h"
#include "graphics/GraphicsStartup.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/GdiStartup.h"
#include "platform/graphics/Bitmap.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace controls;
using namespace platform;

// The main window's gauge: 280 x 280, one sub-division, a band at 95, "000" read-out.
TAdvSmoothGauge *MakeApplicationGauge() {
    auto *gauge = Create<TAdvSmoothGauge>(nullptr);
    gauge->SetBounds(0, 0, 280, 280);
    gauge->SetSubDivisionCount(1);
    gauge->SetDialText("Level");
    gauge->SetValueFormat("000");
    gauge->Arc()->SetWidth(0.02);
    gauge->Arc()->Threshold()->SetCenter(95);
    gauge->Arc()->Threshold()->SetSpan(10);
    gauge->SetAnimation(false);
    gauge->SetValue(50);
    return gauge;
}

void FullPaint(benchmark::State &state) {
    TAdvSmoothGauge *gauge = MakeApplicationGauge();
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetSize(280, 280);
    for (auto _ : state)
        gauge->DrawGauge(bitmap->Canvas(), Rect(0, 0, 280, 280));
    Free(bitmap);
    Free(gauge);
}
BENCHMARK(FullPaint)->Unit(benchmark::kMicrosecond);

// One moving tick: the step itself and the paint it asks for.
void AnimationStep(benchmark::State &state) {
    TAdvSmoothGauge *gauge = MakeApplicationGauge();
    gauge->SetAnimation(true);
    gauge->SetAnimationFactor(8);
    TBitmap *bitmap = Create<TBitmap>();
    bitmap->SetSize(280, 280);
    double target = 100;
    for (auto _ : state) {
        if (gauge->Value() == gauge->ValueTarget()) {
            target = 100 - target;
            gauge->SetValue(target);
        }
        gauge->AnimateGauge(gauge);
        gauge->DrawGauge(bitmap->Canvas(), Rect(0, 0, 280, 280));
    }
    Free(bitmap);
    Free(gauge);
}
BENCHMARK(AnimationStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    // Fonts need the GUI application; no window is shown, so no display is needed either.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::GuiEventLoop loop(argc, argv);
    platform::AddGdiStartupSteps();
    graphics::AddGraphicsStartupSteps();
    platform::RunStartup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::RunShutdown();
    return 0;
}
