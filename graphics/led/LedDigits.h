// Numbers and date-times drawn as rows of seven-segment LED digits.
#pragma once

#include "graphics/helpers/Color.h"
#include "graphics/helpers/GradientType.h"
#include "graphics/wrappers/GPTypes.h"

#include "platform/gdiplus/Brush.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <string>

namespace graphics {

class TAdvGDIPPicture;
class TGPGraphics;

/// Which value an LED display shows.
enum TFillValueType : uint8_t { vtNormal, vtDateTime };

/// Draws the formatted value as LED digits filling R: one equal cell per digit or minus sign,
/// decimal points and colons as dots between cells, unlit segments in OffColor unless it is
/// clNone, lit ones with a brush of the gradient kind spanning R. Draws nothing without a
/// brush, without a digit or when the format fails.
void DrawLed(TGPGraphics *g, const TGPRectF &R, TFillValueType ValueType,
             const std::string &ValueFormat, const std::string &DateTimeFormat, double Value,
             platform::TDateTime DateTimeValue, TColor OffColor, uint8_t OffOpacity, TColor Color,
             TColor ColorTo, uint8_t Opacity, uint8_t OpacityTo, TAdvGradientType GradientType,
             int32_t Angle, platform::HatchStyle Hatch, TAdvGDIPPicture *Picture);

} // namespace graphics
