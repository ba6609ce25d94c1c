// Selecting, making and deleting drawing objects through their handles.
#pragma once

#include "platform/gdi/GdiHandles.h"

#include <cstdint>

namespace platform {

/// The stock object number of the default font of controls.
constexpr int DEFAULT_GUI_FONT = 17;

/// A stock object (DEFAULT_GUI_FONT); nullptr for another number. Deleting it does nothing.
HGDIOBJ GetStockObject(int index);

/// SelectObject's answer for a region that could not be selected.
inline const HGDIOBJ HGDI_ERROR = reinterpret_cast<HGDIOBJ>(~std::uintptr_t(0));

/// Selects a font, or a bitmap into a memory context, and returns the one it replaces; nullptr
/// when the context or the object is not live, or the bitmap is selected elsewhere. A region
/// becomes the clip as SelectClipRgn makes it, and the answer is its kind (SIMPLEREGION...) as
/// a handle value, or HGDI_ERROR.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

/// Deletes a font, region, bitmap or brush; false when the handle is not a live object or the
/// bitmap is selected into a context. A font still selected stays usable there until replaced.
bool DeleteObject(HGDIOBJ object);

/// A brush of one colour (0x00BBGGRR).
HBRUSH CreateSolidBrush(COLORREF color);

} // namespace platform
