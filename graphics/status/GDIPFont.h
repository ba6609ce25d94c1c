// The drawing font the badge and button painters make of a platform font.
#pragma once

#include <memory>

namespace platform {
class TFont;
}

namespace graphics {

class TGPFont;

/// A font of the platform font's family, style and point size (no fallback family).
std::unique_ptr<TGPFont> CreateGDIPFont(const platform::TFont &font);

} // namespace graphics
