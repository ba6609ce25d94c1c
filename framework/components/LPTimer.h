#pragma once

// A window-message timer component.

#include "platform/rtl/Component.h"
#include "platform/rtl/Method.h"
#include "platform/ui/Messages.h"

#include <cstdint>

namespace framework {

/// A window-message timer component: OnTimer runs on the thread that made it (the main thread).
class TLPTimer : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TLPTimer(platform::TComponent *AOwner);
    ~TLPTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t Value);
    platform::TNotifyEvent OnTimer() const { return FOnTimer; }
    void SetOnTimer(platform::TNotifyEvent Value);

private:
    void UpdateTimer();
    void WndProc(platform::TMessage &Message);

    uint32_t FInterval = 1000;
    platform::HWND FWindowHandle;
    platform::TNotifyEvent FOnTimer;
    bool FEnabled = true;
};

} // namespace framework
