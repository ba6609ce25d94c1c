#include "graphics/surface/WideText.h"

#include "platform/rtl/Utf8.h"

namespace graphics {

std::u16string WideText(std::string_view utf8) {
    std::u16string wide;
    wide.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = platform::Utf8SequenceLength(utf8, i);
        const uint32_t code = n ? platform::DecodeUtf8(utf8, i, n) : 0xFFFD;
        i += n ? n : 1;
        if (code >= 0x10000) {
            wide.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
            wide.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            wide.push_back(char16_t(code));
        }
    }
    return wide;
}

} // namespace graphics
