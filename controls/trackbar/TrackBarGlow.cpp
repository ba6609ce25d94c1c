// The track bar's glow: a light that sweeps along the progress up to the thumb after a change.
#include "controls/trackbar/AdvSmoothTrackBar.h"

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
    Invalidate();
}

} // namespace controls
