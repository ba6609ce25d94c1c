// Text between the UTF-8 strings of the class library and the UTF-16 of the drawing calls.
#pragma once

#include <string>

namespace platform {

/// UTF-8 as UTF-16.
std::u16string ToUtf16(const std::string &text);

/// UTF-16 as UTF-8.
std::string FromUtf16(const std::u16string &text);

} // namespace platform
