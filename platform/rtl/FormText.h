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
/// ("0.333333333333333300"), the exponent form from 1e16 on and for a nonzero value the 18
/// decimals would show as zero ("1.000000000000000E-0020"); NaN, Inf and -Inf spelled out.
std::string ExtendedText(long double value);

/// A float token of a binary form as text: extended values as ExtendedText; doubles as
/// ExtendedText where that reads back to the same double, else in the shortest text that does;
/// singles and dates with 15 significant digits (dates with 17 where 15 would not read back the
/// same) and the letter s or d; currency as its raw number of ten-thousandths and the letter c.
std::string FloatTokenText(const FormToken &token);

/// The extended value of a number as a form spells it (digits, point, exponent; no type letter),
/// whatever the process's locale; `overflow` says it is beyond the extended range.
long double ReadExtended(std::string_view number, bool &overflow);

/// The extended value to store for a plain float token of a text: the nearest to its digits that
/// reads back as the double the token holds, so a double written as text and stored in binary
/// comes back the same to the last bit.
long double StoredExtended(const FormToken &token);

/// A UTF-8 string quoted: printable ASCII between quotes, every other character as #n of each of
/// its UTF-16 units, as the class library's text has it; raises EWriteError for text that is not
/// UTF-8.
std::string QuotedText(std::string_view s);

/// Bytes as {hex}, each run of 32 bytes on a line of its own started by `indent`.
std::string BinaryText(const std::vector<uint8_t> &bytes, std::string_view indent);

} // namespace platform
