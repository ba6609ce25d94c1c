// Numbers as text and back: integers, floats in general, fixed and number forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Decimal text of an integer.
std::string IntToStr(int64_t value);

/// Shortest general text of a float with 15 significant digits and the process's decimal
/// separator; "NAN", "INF" and "-INF" for the special values.
std::string FloatToStr(double value);

/// The forms of FloatToStrF.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

/// A float in a form with the process's separators: ffGeneral with `precision` significant
/// digits (scientific with at least `digits` exponent digits, 0 to 4); ffExponent "d.dddE+xx" with
/// `precision` digits and at least `digits` exponent digits (0 to 4); ffFixed with `digits`
/// decimals; ffNumber the same with thousands grouped. Fixed and number turn to ffExponent for
/// values with more than `precision` integer digits.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

/// The general float text with a given number of significant digits (1 to 18) and, in the
/// scientific form, at least `exponentDigits` exponent digits; always with '.' (Format's %g).
std::string FloatToStrGeneral(double value, int precision, int exponentDigits = 0);

/// The fixed-point float text with a given number of decimals, always with '.' (Format's %f).
std::string FloatToStrFixed(double value, int decimals);

/// Parses a decimal float written with the process's decimal separator (surrounding spaces
/// allowed, no other blanks); nothing when the text is not a number or too large.
std::optional<double> TryStrToFloat(std::string_view text);

/// Parses as TryStrToFloat; raises EConvertError "'text' is not a valid floating point value",
/// quoting a long text shortened.
double StrToFloat(std::string_view text);

} // namespace platform
