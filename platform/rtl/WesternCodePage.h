// The platform's western code page, in which one-byte strings of stored forms hold their
// characters above 127.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The code point of a byte of the western code page; the bytes it leaves undefined keep their
/// own value, as the platform's conversion does.
uint32_t WesternCodePoint(uint8_t byte);

/// Bytes of the western code page as UTF-8.
std::string WesternToUtf8(std::string_view bytes);

} // namespace platform
