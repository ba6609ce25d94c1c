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

/// A float token of a binary form as text: extended values as ExtendedText; doubles as
/// ExtendedText spells the extended value the text form stores for them (that of the class
/// library's spelling where it reads back to the same double, else of the shortest digits that
/// do), so the text converts back to itself; singles and dates with 15 significant digits (dates
/// with 17 where 15 would not read back the same) and the letter s or d; currency as its raw number
/// of ten-thousandths and the letter c.
std::string FloatTokenText(const FormToken &token);

/// A UTF-8 string quoted: printable ASCII between quotes, every other character as #n of each of
/// its UTF-16 units, as the class library's text has it; raises EWriteError for text that is not
/// UTF-8.
std::string QuotedText(std::string_view s);

/// Bytes as {hex}, each run of 32 bytes on a line of its own started by `indent`.
std::string BinaryText(const std::vector<uint8_t> &bytes, std::string_view indent);

} // namespace platform
