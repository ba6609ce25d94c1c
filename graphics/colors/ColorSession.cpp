#include "graphics/colors/ColorSession.h"

#include "graphics/session/DrawingSession.h"

namespace graphics {
namespace {

platform::GdiplusStartupInput startupInput{};
platform::GdiplusStartupOutput startupOutput{};
uintptr_t startupToken = 0;
uintptr_t hookToken = 0;
bool started = false;

} // namespace

void StartupGdiplus() {
    if (started)
        return;
    started = true;
    startupInput = DrawingStartupInput();
    startupOutput = {};
    platform::GdiplusStartup(&startupToken, &startupInput, &startupOutput);
    if (startupOutput.NotificationHook)
        startupOutput.NotificationHook(&hookToken);
}

void ShutdownGdiplus() {
    if (!started)
        return;
    started = false;
    if (startupOutput.NotificationUnhook)
        startupOutput.NotificationUnhook(hookToken);
    platform::GdiplusShutdown(startupToken);
}

bool ColorSessionStarted() {
    return started;
}

} // namespace graphics
