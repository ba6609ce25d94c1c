#pragma once
// The timer component: raises OnTimer every Interval milliseconds on the main thread.

#include "platform/rtl/Component.h"
#include "platform/rtl/Method.h"
#include "platform/ui/Messages.h"

#include <cstdint>

namespace platform {

/// A window timer as a component: while Enabled, with an Interval above 0 and an OnTimer
/// handler, OnTimer runs every Interval ms (at least 10 ms; a late tick fires once).
class TTimer : public TComponent {
    PLATFORM_CLASS(TComponent)

    explicit TTimer(TComponent *owner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t value);
    /// Sets OnTimer (the timer runs only with a handler).
    void SetOnTimer(TNotifyEvent handler);
    TNotifyEvent OnTimer;

protected:
    /// Raises OnTimer.
    virtual void Timer();

private:
    void UpdateTimer();

    HWND FWindow;
    bool FEnabled = true;
    uint32_t FInterval = 1000;
};

} // namespace platform
