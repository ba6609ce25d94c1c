#include "platform/ui/Timer.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageTarget.h"

namespace platform {

TTimer::TTimer(TComponent *owner)
    : TComponent(owner), FWindow(AllocateHWnd([this](TMessage &message) {
          if (message.Msg == WM_TIMER)
              RunHandler([this] { Timer(); });
          else
              message.Result = DefWindowProc(FWindow, message.Msg, message.WParam, message.LParam);
      })) {}

TTimer::~TTimer() {
    DeallocateHWnd(FWindow);
}

// Writing the value it already has leaves a running timer's phase alone, so a control may
// re-enable its timer on every change without postponing the next tick.
void TTimer::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(uint32_t value) {
    if (value == FInterval)
        return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    OnTimer = handler;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    KillTimer(FWindow, 1);
    if (FEnabled && FInterval > 0 && OnTimer)
        SetTimer(FWindow, 1, FInterval);
}

void TTimer::Timer() {
    if (OnTimer)
        OnTimer(this);
}

PLATFORM_DESCRIBE(TTimer, .Property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled)
                              .Default(true)
                              .Property("Interval", &TTimer::Interval, &TTimer::SetInterval)
                              .Default(1000u)
                              .Property("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer))

} // namespace platform
