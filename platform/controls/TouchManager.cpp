#include "platform/controls/TouchManager.h"

#include "platform/rtl/ClassBuilder.h"

namespace platform {

void TTouchManager::SetTabletOptions(TTabletOptions value) {
    FTabletOptions = value;
    FParentTabletOptions = false;
}

void TTouchManager::Assign(TPersistent *source) {
    const auto *other = dynamic_cast<const TTouchManager *>(source);
    if (other == nullptr)
        return inherited::Assign(source);
    FInteractiveGestures = other->FInteractiveGestures;
    FGestureOptions = other->FGestureOptions;
    FParentTabletOptions = other->FParentTabletOptions;
    FTabletOptions = other->FTabletOptions;
}

PLATFORM_DESCRIBE(TTouchManager,
                  .Property("InteractiveGestures", &TTouchManager::InteractiveGestures,
                            &TTouchManager::SetInteractiveGestures)
                      .Default(TInteractiveGestures{igPan, igPressAndTap})
                      .Property("InteractiveGestureOptions",
                                &TTouchManager::InteractiveGestureOptions,
                                &TTouchManager::SetInteractiveGestureOptions)
                      .Default(TInteractiveGestureOptions{igoPanSingleFingerHorizontal,
                                                          igoPanSingleFingerVertical, igoPanInertia,
                                                          igoPanGutter, igoParentPassthrough})
                      .Property("ParentTabletOptions", &TTouchManager::ParentTabletOptions,
                                &TTouchManager::SetParentTabletOptions)
                      .Default(true)
                      .Property("TabletOptions", &TTouchManager::TabletOptions,
                                &TTouchManager::SetTabletOptions)
                      .Default(TTabletOptions{toPressAndHold, toFlicks}))

} // namespace platform
