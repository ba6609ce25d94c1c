#include "graphics/persistence/HexText.h"

#include "platform/rtl/Exceptions.h"

namespace graphics {

namespace {

const char kDigits[] = "0123456789ABCDEF";

uint8_t Nibble(char16_t c) {
    if (c >= '0' && c <= '9')
        return uint8_t(c - '0');
    if (c >= 'A' && c <= 'F')
        return uint8_t(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return uint8_t(c - 'a' + 10);
    throw platform::EConvertError("No Hex-Number");
}

} // namespace

std::string EncodeHex(const std::vector<uint8_t> &Bytes) {
    std::string text;
    text.reserve(Bytes.size() * 2);
    for (const uint8_t byte : Bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::vector<uint8_t> DecodeHex(std::u16string_view Text, int64_t Length) {
    // A length the text cannot hold, or an unpaired digit, meets the end of the text: the
    // claimed size is never trusted for an allocation.
    if (Length < 0 || Length % 2 != 0 || uint64_t(Length) > Text.size())
        throw platform::EConvertError("No Hex-Number");
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(Length / 2));
    for (int64_t i = 0; i < Length; i += 2)
        bytes.push_back(uint8_t(Nibble(Text[size_t(i)]) << 4 | Nibble(Text[size_t(i) + 1])));
    return bytes;
}

} // namespace graphics
