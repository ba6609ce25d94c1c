#include "graphics/status/GDIPFont.h"

#include "graphics/surface/FontStyleBits.h"
#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPFont.h"

namespace graphics {

std::unique_ptr<TGPFont> CreateGDIPFont(const platform::TFont &font) {
    TGPFontFamily family(WideText(font.Name()));
    return std::make_unique<TGPFont>(&family, float(font.Size()), FontStyleBits(font),
                                     platform::UnitPoint);
}

} // namespace graphics
