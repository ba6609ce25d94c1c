// Extended (80-bit) floats in the text form: how they are spelled, and the value a spelling
// stores, so binary to text to binary gives the same 10 bytes back.
#pragma once

#include "platform/rtl/TextLexer.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// How many bytes a stored extended value takes.
inline constexpr size_t kExtendedBytes = 10;

/// An extended float as the class library spells it: 16 significant digits and 18 decimals
/// ("0.333333333333333300"), the exponent form from 1e16 on and for a nonzero value the 18
/// decimals would show as zero ("1.000000000000000E-0020"); NaN, Inf and -Inf spelled out. It may
/// store another value than the one spelled; ExtendedText does not.
std::string ClassicExtendedText(long double value);

/// An extended float spelled so that the text form stores that very value: ClassicExtendedText
/// where it does, else the fewest significant digits that do, in 18 decimals where they reach
/// and in the exponent form where they do not ("0.300000000000000040",
/// "1.2345678901234568E-0015").
std::string ExtendedText(long double value);

/// The extended value 10 stored bytes stand for, canonical: an encoding the processor does not
/// make (an integer bit that disagrees with the exponent) reads as the value its bits spell.
long double ExtendedFromBytes(std::string_view bytes);

/// The extended value of a number as a form spells it (digits, point, exponent; no type letter),
/// whatever the process's locale; `overflow` says it is beyond the extended range.
long double ReadExtended(std::string_view number, bool &overflow);

/// The extended value to store for a plain float token of a text: the nearest to its digits that
/// reads back as the double the token holds, so a double written as text and stored in binary
/// comes back the same to the last bit.
long double StoredExtended(const FormToken &token);

/// The extended value the text form stores for a plain float's spelling, as StoredExtended;
/// raises EFormSyntax for a spelling beyond the extended range.
long double StoredExtended(std::string_view spelling);

} // namespace platform
