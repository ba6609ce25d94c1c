#pragma once

// The text of the range error a call raises.

#include "platform/rtl/Exceptions.h"

#include <functional>
#include <string>

namespace audio {

/// The text of the ERangeError that `call` raises, or "no range error".
inline std::string RangeErrorOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const platform::ERangeError &e) {
        return e.what();
    }
    return "no range error";
}

} // namespace audio
