// Text through a device context, in its selected font and text colours.
#pragma once

#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/Rect.h"

#include <cstdint>

namespace platform {

/// DrawTextW layout flags.
constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;
constexpr uint32_t DT_BOTTOM = 0x8;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_NOCLIP = 0x100;
constexpr uint32_t DT_CALCRECT = 0x400;
constexpr uint32_t DT_NOPREFIX = 0x800;

/// Lays out `count` UTF-16 units of `text` (-1: up to its terminator) in `rect` and draws them,
/// clipped to the rectangle unless DT_NOCLIP. Lines break at line feeds unless DT_SINGLELINE,
/// and at spaces with DT_WORDBREAK. Unless DT_NOPREFIX, a '&' is dropped and the character after
/// it underlined (the last so marked on a line), and "&&" is one '&'.
/// DT_CALCRECT draws nothing and sets the right and bottom edges to the text's extent. Returns
/// the text's height (with DT_VCENTER or DT_BOTTOM: from the top edge to the text's bottom), or
/// 0 on failure.
int DrawTextW(HDC dc, const char16_t *text, int count, TRect *rect, uint32_t format);

/// The width and the cell height of `count` UTF-16 units of `text` in the selected font, as if
/// it were not rotated; false for a context that is not live or a negative count.
bool GetTextExtentPoint32W(HDC dc, const char16_t *text, int count, TSize *size);

/// Draws `count` UTF-16 units of `text` with the top-left of its cell at (x, y), turned about
/// that point by the font's escapement; false for a context that is not live.
bool TextOutW(HDC dc, int x, int y, const char16_t *text, int count);

} // namespace platform
