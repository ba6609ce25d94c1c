#pragma once
// The object behind a pen handle. Internal.

#include "platform/gdiplus/BrushObject.h"
#include "platform/gdiplus/Pen.h"

struct platform::GpPen {
    /// The pen's own brush.
    GpBrush brush;
    float width;
    Unit unit;
    DashStyle dashStyle = DashStyleSolid;
    int endCap = LineCapFlat;
};
