#pragma once
// Pens: colour or brush fill, width, dash style and end cap.

#include "platform/gdiplus/Types.h"

namespace platform {

/// Dash patterns; dash and gap lengths are multiples of the pen width.
enum DashStyle : int {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};

/// Line caps (passed as plain integers).
enum LineCap : int {
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
    LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11,
    LineCapRoundAnchor = 0x12,
    LineCapDiamondAnchor = 0x13,
    LineCapArrowAnchor = 0x14,
};

/// Kind of a pen's fill (passed as a plain integer).
enum PenType : int {
    PenTypeSolidColor = 0,
    PenTypeHatchFill = 1,
    PenTypeTextureFill = 2,
    PenTypePathGradient = 3,
    PenTypeLinearGradient = 4,
    PenTypeUnknown = -1,
};

// Creation: a colour pen, or a pen filled with its own copy of a brush. Widths below one device
// pixel draw one-pixel hairlines.
Status GdipCreatePen1(ARGB color, float width, Unit unit, GpPen **pen);
Status GdipCreatePen2(GpBrush *brush, float width, Unit unit, GpPen **pen);
Status GdipDeletePen(GpPen *pen);

// Properties.
Status GdipSetPenDashStyle(GpPen *pen, DashStyle dashStyle);
Status GdipGetPenDashStyle(GpPen *pen, DashStyle *dashStyle);
Status GdipSetPenEndCap(GpPen *pen, int endCap);
Status GdipGetPenFillType(GpPen *pen, int *type);
/// A new brush, a copy of the pen's fill, owned by the caller.
Status GdipGetPenBrushFill(GpPen *pen, GpBrush **brush);

} // namespace platform
