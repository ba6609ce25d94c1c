// The named ARGB colours of the drawing layer: one constant table of (colour, name) pairs,
// sorted by name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace graphics {

/// An ARGB colour, 0xAARRGGBB.
using TGPColor = uint32_t;

/// One named colour: its ARGB value and its "acl" name.
struct TGPColorNamePair {
    TGPColor Color;
    std::string_view Name;
};

/// Number of entries of the named-colour table.
inline constexpr std::size_t NamedColorCount = 141;

/// The named colours, sorted by name; opaque except aclTransparent.
extern const std::array<TGPColorNamePair, NamedColorCount> GPColorNames;

} // namespace graphics
