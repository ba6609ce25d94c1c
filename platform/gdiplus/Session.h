#pragma once
// Session start and end of the vector drawing calls, and their memory allocator.

#include "platform/gdiplus/Types.h"

#include <cstddef>

namespace platform {

/// Receives debug messages; never called by this implementation.
using DebugEventProc = void (*)(int level, char *message);
/// Hooks background notifications; hands back a token for the unhook.
using NotificationHookProc = Status (*)(uintptr_t *token);
/// Ends what a NotificationHookProc began.
using NotificationUnhookProc = void (*)(uintptr_t token);

/// What a caller asks of a session; only version 1 is known.
struct GdiplusStartupInput {
    uint32_t GdiplusVersion;
    DebugEventProc DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;
};

/// What a session hands back: its notification hook and unhook.
struct GdiplusStartupOutput {
    NotificationHookProc NotificationHook;
    NotificationUnhookProc NotificationUnhook;
};

/// Opens a session (sessions nest; calls work while at least one is open); the token ends it.
/// Version other than 1: UnsupportedGdiplusVersion. `output` may be null.
Status GdiplusStartup(uintptr_t *token, const GdiplusStartupInput *input,
                      GdiplusStartupOutput *output);
/// Closes the session of the token; unknown tokens are ignored.
void GdiplusShutdown(uintptr_t token);
/// Zero-filled memory for drawing objects; null when none is left.
void *GdipAlloc(size_t size);
/// Releases memory from GdipAlloc; null is ignored.
void GdipFree(void *ptr);

} // namespace platform
