// The track bar's glow: a light that sweeps along the progress up to the thumb after a change.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "platform/ui/Timer.h"

namespace controls {

namespace {

constexpr double kGlowStep = 3.0; // pixels per 10 ms tick

} // namespace

bool TAdvSmoothTrackBar::IsGlowAnimation() const {
    return !ComponentState().Contains(platform::csDesigning) && FDoGlow && FGlowAnimation;
}

void TAdvSmoothTrackBar::AnimateGlow(TObject *) {
    if (!IsGlowAnimation())
        return;
    FGlowPos += kGlowStep;
    if (FGlowPos > GetPosition()) {
        FGlowPos = kNoGlow;
        FDoGlow = false;
    }
    UpdateGlowTimer();
    Invalidate();
}

void TAdvSmoothTrackBar::UpdateGlowTimer() {
    // Construction may come here before the timer exists.
    if (FAnimationTimer)
        FAnimationTimer->SetEnabled(IsGlowAnimation());
}

} // namespace controls
