#include "controls/trackbar/ValueText.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

namespace controls {

std::string ValueText(const std::string &format, double value) {
    try {
        return platform::Format(format, {value});
    } catch (const platform::Exception &) {
        return {};
    }
}

} // namespace controls
