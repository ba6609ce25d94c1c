// How values are spelled in the text form: shared by the form writer and the conversion of
// binary forms to text, so both write the same text.
#pragma once

#include "platform/rtl/TextLexer.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The shortest text that reads back to the same value, always recognisable as a float; NaN,
/// Inf and -Inf spelled out.
std::string FloatText(double value, TFloatType type);

/// An extended float as the class library spells it: 16 significant digits and 18 decimals
/// ("0.333333333333333300"), the exponent form from 1e16 on; NaN, Inf and -Inf spelled out.
std::string ExtendedText(long double value);

/// A float of a stored kind as text: extended and double values as ExtendedText; singles and
/// dates with 15 significant digits (dates with 17 where 15 would not read back the same) and
/// the letter s or d; currency as its raw number of ten-thousandths and the letter c.
std::string FloatKindText(long double number, TValueType kind);

/// A UTF-8 string quoted: printable ASCII between quotes, every other character as #n, as the
/// class library's text has it; raises EWriteError for text that is not UTF-8.
std::string QuotedText(std::string_view s);

/// Bytes as {hex}, each run of 32 bytes on a line of its own started by `indent`.
std::string BinaryText(const std::vector<uint8_t> &bytes, std::string_view indent);

} // namespace platform
