// The enumerations of the fill appearance: rounding, picture placement, picture mode and size,
// glow.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace graphics {

/// Which corners of a fill are rounded.
PLATFORM_ENUM(TFillRoundingType, rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight)
/// Where a fill picture is placed in the fill's bounds.
PLATFORM_ENUM(TFillPicturePosition, ppTopLeft, ppTopCenter, ppTopRight, ppBottomLeft,
              ppBottomCenter, ppBottomRight, ppTiled, ppStretched, ppCenterLeft, ppCenterCenter,
              ppCenterRight, ppCustom)
/// Whether the background picture is clipped to the fill or drawn over everything.
PLATFORM_ENUM(TFillPictureMode, pmInsideFill, pmOutsideFill)
/// Whether the foreground picture keeps its own size.
PLATFORM_ENUM(TFillPictureSize, psOriginal, psCustom)
/// The glow painted over a fill.
PLATFORM_ENUM(TGlowMode, gmNone, gmGradient, gmRadial, gmRadialGradient)

} // namespace graphics
