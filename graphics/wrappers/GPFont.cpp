#include "graphics/wrappers/GPFont.h"

namespace graphics {

using namespace platform;

TGPFontFamily::TGPFontFamily(const std::u16string &name, const TGPFontCollection *fontCollection) {
    lastResult = GdipCreateFontFamilyFromName(name.c_str(), NativeOf(fontCollection), &native_);
}

TGPFontFamily::~TGPFontFamily() {
    GdipDeleteFontFamily(native_);
}

TGPFont::TGPFont(const TGPFontFamily *family, float emSize, int32_t style, Unit unit_) {
    lastResult = GdipCreateFont(NativeOf(family), emSize, style, unit_, &native_);
}

TGPFont::~TGPFont() {
    GdipDeleteFont(native_);
}

} // namespace graphics
