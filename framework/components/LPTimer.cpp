#include "framework/components/LPTimer.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/MessageTarget.h"

namespace framework {
namespace {

constexpr platform::UINT_PTR kTimerId = 1;

} // namespace

PLATFORM_DESCRIBE(TLPTimer, .Property("Enabled", &TLPTimer::Enabled, &TLPTimer::SetEnabled)
                                .Default(true)
                                .Property("Interval", &TLPTimer::Interval, &TLPTimer::SetInterval)
                                .Default(1000)
                                .Property("OnTimer", &TLPTimer::OnTimer, &TLPTimer::SetOnTimer))

TLPTimer::TLPTimer(platform::TComponent *AOwner)
    : platform::TComponent(AOwner),
      FWindowHandle(platform::AllocateHWnd([this](platform::TMessage &m) { WndProc(m); })) {}

TLPTimer::~TLPTimer() {
    FEnabled = false;
    UpdateTimer();
    platform::DeallocateHWnd(FWindowHandle);
}

void TLPTimer::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TLPTimer::SetInterval(uint32_t Value) {
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

void TLPTimer::SetOnTimer(platform::TNotifyEvent Value) {
    FOnTimer = Value;
    UpdateTimer();
}

void TLPTimer::UpdateTimer() {
    platform::KillTimer(FWindowHandle, kTimerId);
    if (FInterval != 0 && FEnabled && FOnTimer &&
        platform::SetTimer(FWindowHandle, kTimerId, FInterval) == 0)
        throw platform::EOutOfResources("Not enough timers available");
}

void TLPTimer::WndProc(platform::TMessage &Message) {
    if (Message.Msg != platform::WM_TIMER) {
        Message.Result =
            platform::DefWindowProc(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    try {
        if (FOnTimer)
            FOnTimer(this);
    } catch (...) {
        // A failing handler must not stop the timer or reach the loop.
    }
}

} // namespace framework
