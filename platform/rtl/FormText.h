// How values are spelled in the text form: shared by the form writer and the conversion of
// binary forms to text, so both write the same text.
#pragma once

#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The shortest text that reads back to the same value, always recognisable as a float; NaN,
/// Inf and -Inf spelled out.
std::string FloatText(double value, TFloatType type);

/// An extended float as stored layouts spell it: 16 significant digits and 18 decimals
/// ("20.000000000000000000"), the exponent form from 1e16 on; NaN, Inf and -Inf spelled out.
std::string ExtendedText(double value);

/// A UTF-8 string quoted: printable text between quotes, control characters as #n; raises
/// EWriteError for text that is not UTF-8.
std::string QuotedText(std::string_view s);

/// Bytes as {hex}, each run of 32 bytes on a line of its own started by `indent`.
std::string BinaryText(const std::vector<uint8_t> &bytes, std::string_view indent);

} // namespace platform
