// The drawing layer's own session of the drawing calls: opened first at start-up, closed last.
#pragma once

#include "platform/gdiplus/Session.h"

#include <cstdint>

namespace graphics {

/// The settings the layer's session was opened with.
extern platform::GdiplusStartupInput StartupInput;
/// The hook and unhook the session handed back.
extern platform::GdiplusStartupOutput StartupOutput;
/// The token that ends the layer's session.
extern uintptr_t gdiplusToken;
/// The token that ends the notification hook.
extern uintptr_t gdiplusHookToken;

/// Fills the start-up settings: version 1, no callback, background thread suppressed.
platform::GdiplusStartupInput DrawingStartupInput();

/// Opens the layer's session and takes its notification hook.
void StartupDrawingSession();
/// Releases the hook and closes the layer's session.
void ShutdownDrawingSession();

} // namespace graphics
