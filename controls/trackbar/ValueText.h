// A value in a user's format for the track bar's labels and tool tip.
#pragma once

#include <string>

namespace controls {

/// `value` formatted with `format`; a format that cannot take it gives an empty text.
std::string ValueText(const std::string &format, double value);

} // namespace controls
