#pragma once
// The touch settings a control publishes: which interactive gestures it takes and how.

#include "platform/rtl/Persistent.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/TypeInfo.h"

namespace platform {

/// An interactive gesture a control may take.
PLATFORM_ENUM(TInteractiveGesture, igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap)
using TInteractiveGestures = TSet<TInteractiveGesture>;
/// How the pan gesture behaves.
PLATFORM_ENUM(TInteractiveGestureOption, igoPanSingleFingerHorizontal, igoPanSingleFingerVertical,
              igoPanInertia, igoPanGutter, igoParentPassthrough)
using TInteractiveGestureOptions = TSet<TInteractiveGestureOption>;
/// How pen and touch input behave over a control.
PLATFORM_ENUM(TTabletOption, toPressAndHold, toPenTapFeedback, toPenBarrelFeedback,
              toTouchUIForceOn, toTouchUIForceOff, toTouchSwitch, toFlicks, toSmoothScrolling,
              toFlickFallbackKeys)
using TTabletOptions = TSet<TTabletOption>;

/// A control's touch settings, read from and written to stored layouts.
class TTouchManager : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    TTouchManager() = default;

    TInteractiveGestures InteractiveGestures() const { return FInteractiveGestures; }
    void SetInteractiveGestures(TInteractiveGestures value) { FInteractiveGestures = value; }
    TInteractiveGestureOptions InteractiveGestureOptions() const { return FGestureOptions; }
    void SetInteractiveGestureOptions(TInteractiveGestureOptions value) { FGestureOptions = value; }
    /// Whether the tablet options follow the parent's.
    bool ParentTabletOptions() const { return FParentTabletOptions; }
    void SetParentTabletOptions(bool value) { FParentTabletOptions = value; }
    TTabletOptions TabletOptions() const { return FTabletOptions; }
    void SetTabletOptions(TTabletOptions value);

    void Assign(TPersistent *source) override;

private:
    TInteractiveGestures FInteractiveGestures{igPan, igPressAndTap};
    TInteractiveGestureOptions FGestureOptions{igoPanSingleFingerHorizontal,
                                               igoPanSingleFingerVertical, igoPanInertia,
                                               igoPanGutter, igoParentPassthrough};
    bool FParentTabletOptions = true;
    TTabletOptions FTabletOptions{toPressAndHold, toFlicks};
};

} // namespace platform
