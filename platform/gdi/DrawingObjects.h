// Selecting, making and deleting drawing objects through their handles.
#pragma once

#include "platform/gdi/GdiHandles.h"

namespace platform {

/// The stock object number of the default font of controls.
constexpr int DEFAULT_GUI_FONT = 17;

/// A stock object (DEFAULT_GUI_FONT); nullptr for another number. Deleting it does nothing.
HGDIOBJ GetStockObject(int index);

/// Selects a font, or a bitmap into a memory context, and returns the one it replaces; nullptr
/// when the context or the object is not live, or the bitmap is selected elsewhere.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

/// Deletes a font, region, bitmap or brush; false when the handle is not a live object or the
/// bitmap is selected into a context. A font still selected stays usable there until replaced.
bool DeleteObject(HGDIOBJ object);

/// A brush of one colour (0x00BBGGRR).
HBRUSH CreateSolidBrush(COLORREF color);

} // namespace platform
