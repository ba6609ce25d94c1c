#include "platform/ui/MessageTarget.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/MainThread.h"
#include "platform/ui/MessageTargetObject.h"

#include <QCoreApplication>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

// Handles are never reused, so a stale handle finds nothing instead of a newer target.
struct TargetRegistry {
    std::mutex mutex;
    std::unordered_map<HWND, MessageTargetObject *> targets;
    std::uintptr_t lastHandle = 0;
};

TargetRegistry &Registry() {
    static TargetRegistry registry;
    return registry;
}

MessageTargetObject *FindTarget(HWND window) {
    std::lock_guard lock(Registry().mutex);
    const auto found = Registry().targets.find(window);
    return found == Registry().targets.end() ? nullptr : found->second;
}

} // namespace

HWND AllocateHWnd(TWndMethod handler) {
    if (QCoreApplication::instance() == nullptr)
        throw EOutOfResources("No event loop for a message target.");
    std::lock_guard lock(Registry().mutex);
    const auto handle = reinterpret_cast<HWND>(++Registry().lastHandle);
    Registry().targets[handle] = new MessageTargetObject(std::move(handler));
    return handle;
}

void DeallocateHWnd(HWND window) {
    MessageTargetObject *target = nullptr;
    {
        std::lock_guard lock(Registry().mutex);
        const auto found = Registry().targets.find(window);
        if (found == Registry().targets.end())
            return;
        target = found->second;
        Registry().targets.erase(found);
    }
    target->Retire();
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Posting under the registry lock keeps the target alive until the event is queued; a
    // target deleted later drops its queued events.
    std::lock_guard lock(Registry().mutex);
    const auto found = Registry().targets.find(window);
    if (found == Registry().targets.end())
        return false;
    found->second->Post({message, wParam, lParam, 0});
    return true;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsMainThread())
        throw Exception("SendMessage runs on the main thread only.");
    MessageTargetObject *target = FindTarget(window);
    if (target == nullptr)
        return 0;
    TMessage sent{message, wParam, lParam, 0};
    target->Deliver(sent);
    return sent.Result;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse) {
    MessageTargetObject *target = IsMainThread() && id != 0 ? FindTarget(window) : nullptr;
    if (target == nullptr)
        return 0;
    target->StartTimer(id, elapse);
    return id;
}

bool KillTimer(HWND window, UINT_PTR id) {
    MessageTargetObject *target = IsMainThread() ? FindTarget(window) : nullptr;
    return target != nullptr && target->StopTimer(id);
}

std::size_t RunningTimerCount() {
    std::lock_guard lock(Registry().mutex);
    std::size_t count = 0;
    for (const auto &[handle, target] : Registry().targets)
        count += target->TimerCount();
    return count;
}

} // namespace platform
