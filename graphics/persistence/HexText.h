// Bytes as upper-case hexadecimal text and back: the picture values of a fill's ini section.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {

/// Each byte as two upper-case hexadecimal digits, most significant first.
std::string EncodeHex(const std::vector<uint8_t> &Bytes);

/// The bytes of the first `Length` characters of `Text` (either case). Raises EConvertError
/// "No Hex-Number" for a character that is no digit, an odd length or a text shorter than
/// `Length`, before anything is allocated for it.
std::vector<uint8_t> DecodeHex(std::u16string_view Text, int64_t Length);

} // namespace graphics
