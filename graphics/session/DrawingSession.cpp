#include "graphics/session/DrawingSession.h"

namespace graphics {

platform::GdiplusStartupInput StartupInput{};
platform::GdiplusStartupOutput StartupOutput{};
uintptr_t gdiplusToken = 0;
uintptr_t gdiplusHookToken = 0;

platform::GdiplusStartupInput DrawingStartupInput() {
    platform::GdiplusStartupInput input{};
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = ~platform::BOOL(0); // TRUE with every bit set
    input.SuppressExternalCodecs = 0;
    input.GdiplusVersion = 1;
    return input;
}

void StartupDrawingSession() {
    StartupInput = DrawingStartupInput();
    StartupOutput = {};
    platform::GdiplusStartup(&gdiplusToken, &StartupInput, &StartupOutput);
    // A failed start hands back no hook to call.
    if (StartupOutput.NotificationHook)
        StartupOutput.NotificationHook(&gdiplusHookToken);
}

void ShutdownDrawingSession() {
    if (StartupOutput.NotificationUnhook)
        StartupOutput.NotificationUnhook(gdiplusHookToken);
    platform::GdiplusShutdown(gdiplusToken);
}

} // namespace graphics
