// Sessions are counted by token; calls work while any is open.

#include "platform/gdiplus/Session.h"
#include "platform/gdiplus/Call.h"
#include "platform/gdiplus/TextCache.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>

namespace platform {
namespace {

std::mutex sessionLock;
std::set<uintptr_t> openTokens;
uintptr_t lastToken = 0;
// Read by every call without taking the lock.
std::atomic<size_t> openCount{0};

Status HookNotifications(uintptr_t *token) {
    if (!token)
        return InvalidParameter;
    *token = 1;
    return Ok;
}

void UnhookNotifications(uintptr_t) {}

} // namespace

bool gdiplus::SessionOpen() {
    return openCount.load(std::memory_order_acquire) != 0;
}

Status GdiplusStartup(uintptr_t *token, const GdiplusStartupInput *input,
                      GdiplusStartupOutput *output) {
    if (!token || !input)
        return InvalidParameter;
    if (input->GdiplusVersion != 1)
        return UnsupportedGdiplusVersion;
    try {
        std::lock_guard lock(sessionLock);
        *token = ++lastToken;
        openTokens.insert(*token);
        openCount.store(openTokens.size(), std::memory_order_release);
    } catch (...) {
        return OutOfMemory;
    }
    if (output) {
        output->NotificationHook = HookNotifications;
        output->NotificationUnhook = UnhookNotifications;
    }
    return Ok;
}

void GdiplusShutdown(uintptr_t token) {
    std::lock_guard lock(sessionLock);
    openTokens.erase(token);
    openCount.store(openTokens.size(), std::memory_order_release);
    if (openTokens.empty())
        gdiplus::ForgetTextCache();
}

void *GdipAlloc(size_t size) {
    return std::calloc(1, size ? size : 1);
}

void GdipFree(void *ptr) {
    std::free(ptr);
}

} // namespace platform
