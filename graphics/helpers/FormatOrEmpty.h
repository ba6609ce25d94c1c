// A user's format applied to one number, without letting a bad format raise from painting.
#pragma once

#include <string>

namespace graphics {

/// The value formatted by the user's pattern; empty when the pattern cannot format it.
std::string FormatOrEmpty(const std::string &format, double value);

} // namespace graphics
