// A user's format applied to one number, without letting a bad format raise from painting.
#pragma once

#include "platform/rtl/Format.h"

#include <string>

namespace graphics {

/// The value (a real or an integer) formatted by the user's pattern; empty when the pattern
/// cannot format it.
std::string FormatOrEmpty(const std::string &format, platform::FormatArg value);

} // namespace graphics
