#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Decimal text of an integer.
std::string IntToStr(int64_t value);

/// Shortest general text of a float with 15 significant digits, '.' as decimal separator,
/// "NAN", "INF" and "-INF" for the special values.
std::string FloatToStr(double value);

/// The general float text with a given number of significant digits (1 to 18).
std::string FloatToStrGeneral(double value, int precision);

/// The fixed-point float text with a given number of decimals.
std::string FloatToStrFixed(double value, int decimals);

/// Parses a decimal float ('.' always; surrounding blanks allowed); nothing when the text is
/// not a number or too large.
std::optional<double> TryStrToFloat(std::string_view text);

/// Parses a decimal float; raises EConvertError "'text' is not a valid floating point value".
double StrToFloat(std::string_view text);

} // namespace platform
