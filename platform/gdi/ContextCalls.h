// The calls on a device context: saved state, window origin, memory contexts with their
// bitmaps, copying pixels between contexts, solid fills, text colours and device facts.
#pragma once

#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/Rect.h"

#include <cstdint>

namespace platform {

/// BitBlt's operation that copies the source unchanged.
constexpr uint32_t SRCCOPY = 0x00CC0020;

/// GetDeviceCaps items.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

/// The colour answer of a failed colour call.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

/// Saves the context's state; returns its level (from 1), or 0 for a context that is not live.
int SaveDC(HDC dc);
/// Brings back saved level `level` (negative: counted back, -1 the latest), dropping it and
/// every later level; false when the context or the level does not exist.
bool RestoreDC(HDC dc, int level);

/// Makes (x, y) the logical point at the target's top-left pixel; the previous origin goes to
/// `previous` when given.
bool SetWindowOrgEx(HDC dc, int x, int y, TPoint *previous);
/// The logical point at the target's top-left pixel.
bool GetWindowOrgEx(HDC dc, TPoint *origin);

/// A memory context with a 1x1 bitmap of its own, for drawing off screen; `dc` may be nullptr.
HDC CreateCompatibleDC(HDC dc);
/// Deletes a context made by CreateCompatibleDC; false when it is not live.
bool DeleteDC(HDC dc);
/// A bitmap of `width` by `height` opaque black pixels for a memory context; nullptr for a size
/// below 1 or too large to allocate.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

/// Copies `width` by `height` pixels from (sx, sy) of `source` to (x, y) of `dest`, both in
/// their contexts' logical coordinates, within the destination's clip. Only SRCCOPY is known.
bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
            uint32_t rop);

/// Fills the rectangle (logical coordinates) with the brush, within the clip; 0 on failure. The
/// brush may be a system colour number plus one (COLOR_BTNFACE + 1) instead of a handle.
int FillRect(HDC dc, const TRect *rect, HBRUSH brush);

/// Sets the text colour; returns the previous one, or CLR_INVALID.
COLORREF SetTextColor(HDC dc, COLORREF color);
/// Sets the colour behind text in OPAQUE mode; returns the previous one, or CLR_INVALID.
COLORREF SetBkColor(HDC dc, COLORREF color);
/// Sets TRANSPARENT or OPAQUE text background; returns the previous mode, or 0.
int SetBkMode(HDC dc, int mode);

/// A fact of the device: LOGPIXELSX/Y are 96, HORZRES/VERTRES the target's size, BITSPIXEL 32;
/// 0 for another item or a context that is not live.
int GetDeviceCaps(HDC dc, int index);

} // namespace platform
