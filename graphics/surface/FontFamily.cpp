#include "graphics/surface/FontFamily.h"

#include "graphics/surface/WideText.h"
#include "graphics/wrappers/GPFont.h"

#include "platform/gdi/Font.h"

namespace graphics {

std::unique_ptr<TGPFontFamily> FontFamilyOrArial(const platform::TFont &font) {
    auto family = std::make_unique<TGPFontFamily>(WideText(font.Name()));
    const platform::Status status = family->LastStatus();
    if (status == platform::FontFamilyNotFound || status == platform::FontStyleNotFound)
        family = std::make_unique<TGPFontFamily>(u"Arial");
    return family;
}

} // namespace graphics
