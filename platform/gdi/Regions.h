// Regions and clipping: rectangles and rounded rectangles combined, and selected into a context
// as the area drawing may touch.
#pragma once

#include "platform/gdi/GdiHandles.h"

namespace platform {

/// Region kinds, as the region calls answer them.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

/// How CombineRgn joins its sources.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

/// The rectangle from (x1, y1) to (x2, y2), the far edges excluded; corners in any order.
HRGN CreateRectRgn(int x1, int y1, int x2, int y2);

/// The rectangle from (x1, y1) to (x2, y2) with corners rounded by ellipses of `width` by
/// `height` pixels.
HRGN CreateRoundRectRgn(int x1, int y1, int x2, int y2, int width, int height);

/// Sets `dest` to src1 combined with src2 by `mode` (src2 unused for RGN_COPY); returns the
/// kind of the result, or RGN_ERROR for a handle that is not a live region or an unknown mode.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);

/// Whether the region holds the pixel (x, y); false for a handle that is not a live region.
bool PtInRegion(HRGN region, int x, int y);

/// Makes a copy of the region (device pixels, not moved by the window origin) the context's
/// clip; nullptr removes the clip. Returns the kind of the new clip, or RGN_ERROR.
int SelectClipRgn(HDC dc, HRGN region);

} // namespace platform
