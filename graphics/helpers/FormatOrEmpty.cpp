#include "graphics/helpers/FormatOrEmpty.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

namespace graphics {

std::string FormatOrEmpty(const std::string &format, platform::FormatArg value) {
    try {
        return platform::Format(format, {value});
    } catch (const platform::Exception &) {
        return {};
    }
}

} // namespace graphics
