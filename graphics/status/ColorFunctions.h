// Colour conversions between RGB and HSV, and the brightness shift the button faces use.
#pragma once

#include "graphics/helpers/Color.h"

#include "platform/rtl/Exceptions.h"

#include <cstdint>

namespace graphics {

/// Raised by HSVtoRGB for a grey colour that still carries a hue.
class EColorError : public platform::Exception {
public:
    using Exception::Exception;
};

/// Hue (degrees, NaN for grey), saturation (0..1) and value (in the range of the components)
/// of an RGB colour.
void RGBtoHSV(double R, double G, double B, double &H, double &S, double &V);

/// The RGB colour of a hue, saturation and value; raises EColorError for S = 0 with a hue.
/// A hue outside every sector gives (V, V, V).
void HSVtoRGB(double H, double S, double V, double &R, double &G, double &B);

/// The colour (system colours resolved) with `amount` added to each channel, clamped to
/// 0..255: negative darkens, positive lightens.
TColor ShiftColor(TColor color, int32_t amount);

} // namespace graphics
