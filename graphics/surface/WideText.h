// UTF-8 text of the class library as the UTF-16 text the drawing calls take.
#pragma once

#include <string>
#include <string_view>

namespace graphics {

/// The UTF-16 form of UTF-8 text; malformed bytes become U+FFFD.
std::u16string WideText(std::string_view utf8);

} // namespace graphics
