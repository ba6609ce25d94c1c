// The pen wrapper: colour or brush fill, width, dash style, end cap.
#pragma once

#include "graphics/wrappers/GPObject.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Pen.h"

namespace graphics {

class TGPBrush;

/// Owns one pen.
class TGPPen : public TGPObject<platform::GpPen> {
public:
    /// A pen of one colour, width in world units.
    TGPPen(ARGB color, float width = 1);
    /// A pen filled with its own copy of the brush.
    TGPPen(const TGPBrush *brush, float width = 1);
    /// Takes over an existing pen.
    TGPPen(platform::GpPen *nativePen, Status status) : TGPObject(nativePen, status) {}
    ~TGPPen() override;

    Status SetDashStyle(platform::DashStyle dashStyle);
    platform::DashStyle GetDashStyle();
    Status SetEndCap(int endCap);
    /// The kind of the pen's fill (0 solid .. 4 linear gradient).
    int GetPenType();
    /// A new brush wrapper around a copy of the pen's fill (caller frees); nil for unknown kinds.
    TGPBrush *GetBrush();
};

} // namespace graphics
