#pragma once
// The object behind a brush handle: one of the five fill kinds, in the order of the pen fill
// types. Internal.

#include "platform/gdiplus/Brush.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <variant>
#include <vector>

namespace platform::gdiplus {

/// A colour stop of a gradient: position from 0 to 1 and straight ARGB colour.
struct GradientStop {
    double position;
    ARGB color;
};

/// One colour.
struct SolidFill {
    ARGB color;
};

/// An 8x8 pattern in two colours, anchored at the device origin.
struct HatchFill {
    HatchStyle style;
    ARGB foreColor;
    ARGB backColor;
};

/// An image of its own, tiled from the world origin through a transform.
struct TextureFill {
    QImage image;
    WrapMode wrapMode;
    QTransform transform;
};

/// A colour ramp from `start` (t = 0) to `end` (t = 1) in world units, repeated beyond.
struct LinearFill {
    QPointF start;
    QPointF end;
    std::vector<GradientStop> stops;
    WrapMode wrapMode;
    bool gammaCorrected = false;
};

/// Colours blending from the outline of a path to a centre point inside it.
struct PathGradientFill {
    QPainterPath outline;
    QPointF center;
    ARGB centerColor = 0xFFFFFFFF;
    /// One colour per outline point; fewer colours repeat the last.
    std::vector<ARGB> surroundColors{0xFFFFFFFF};
    /// Preset blend from outline (0) to centre (1); when set it replaces the colours above.
    std::vector<GradientStop> blend;
    WrapMode wrapMode = WrapModeClamp;
    bool gammaCorrected = false;
    double focusX = 0;
    double focusY = 0;
};

/// Alternatives in pen fill type order: solid 0, hatch 1, texture 2, path gradient 3, linear 4.
using Fill = std::variant<SolidFill, HatchFill, TextureFill, PathGradientFill, LinearFill>;

} // namespace platform::gdiplus

struct platform::GpBrush {
    gdiplus::Fill fill;
};
