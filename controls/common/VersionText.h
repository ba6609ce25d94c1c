// A control's version number as the text its Version property shows.
#pragma once

#include <cstdint>
#include <string>

namespace controls {

/// Four dot-separated numbers from a packed version, major in the highest byte.
inline std::string VersionText(uint32_t packed) {
    return std::to_string(packed >> 24) + "." + std::to_string((packed >> 16) & 0xFF) + "." +
           std::to_string((packed >> 8) & 0xFF) + "." + std::to_string(packed & 0xFF);
}

} // namespace controls
