// Formatting a float by a picture pattern.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The value formatted by a pattern: '0' a digit always shown, '#' a digit shown when
/// significant, '.' the decimal separator, ',' anywhere groups thousands, "E+00"/"E-00"
/// scientific with a minimum of exponent digits, 'text' or "text" and other characters literal,
/// up to three sections "positive;negative;zero". An empty pattern gives FloatToStr's text.
std::string FormatFloat(std::string_view format, double value);

} // namespace platform
