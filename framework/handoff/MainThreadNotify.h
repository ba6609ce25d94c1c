#pragma once

// A notifier that runs its handler on the main thread, from any thread.

#include "platform/rtl/Method.h"
#include "platform/rtl/Object.h"
#include "platform/ui/Messages.h"

#include <atomic>
#include <cstdint>

namespace framework {

/// Private message that hands a notifier to the main thread.
constexpr platform::UINT WM_MAINTHREADNOTIFY = 0x8600;

/// Runs a handler on the main thread: at once when raised there, otherwise through one posted
/// message; requests made before the message is handled collapse into one. Create and free
/// notifiers on the main thread; Notify may come from any thread.
class TSLMainThreadNotify : public platform::TObject {
public:
    explicit TSLMainThreadNotify(platform::TNotifyEvent AOnNotify);
    ~TSLMainThreadNotify() override;

    /// Runs the handler now on the main thread unless ForcePost; posts otherwise.
    void Notify(bool ForcePost = false);
    /// True while a posted message waits to be handled.
    bool Signaled() const { return FSignaled.load(); }

private:
    friend class TSLMainWindowNode;
    void RunHandler();

    platform::TNotifyEvent FOnNotify;
    std::atomic<bool> FSignaled{false};
    // Messages name the notifier by serial, never by address: a freed notifier's message finds
    // nothing, even when its address is reused.
    const uint64_t FSerial;
    platform::HWND FWindow;
};

} // namespace framework
