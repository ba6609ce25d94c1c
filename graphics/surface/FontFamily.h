// The drawing family of a platform font, with the stand-in family for one not installed.
#pragma once

#include <memory>

namespace platform {
class TFont;
}

namespace graphics {

class TGPFontFamily;

/// The family named by the font, or "Arial" when that family or its style is not found.
std::unique_ptr<TGPFontFamily> FontFamilyOrArial(const platform::TFont &font);

} // namespace graphics
