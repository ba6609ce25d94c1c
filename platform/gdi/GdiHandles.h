#pragma once
// Opaque handles of the drawing calls; never dereferenced by callers.

#include <cstdint>

namespace platform {

/// Device context handle: names a DeviceContext; nullptr means none. Handles are never reused.
using HDC = struct HDC__ *;
/// Any drawing object: a font, region, bitmap or brush handle converts to it.
using HGDIOBJ = void *;
/// Font handle.
using HFONT = struct HFONT__ *;
/// Region handle.
using HRGN = struct HRGN__ *;
/// Bitmap handle.
using HBITMAP = struct HBITMAP__ *;
/// Brush handle.
using HBRUSH = struct HBRUSH__ *;
/// A colour as the drawing calls take it: 0x00BBGGRR, never a system colour.
using COLORREF = uint32_t;

/// A handle value never handed out before, shared by contexts and drawing objects, so a handle
/// of one kind is never mistaken for a live handle of another.
std::uintptr_t NewGdiHandleValue();

} // namespace platform
