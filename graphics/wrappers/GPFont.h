// The font wrappers: font family, font collection and font.
#pragma once

#include "graphics/wrappers/GPObject.h"

#include "platform/gdiplus/Font.h"

#include <string>

namespace graphics {

/// Stands for the installed fonts; it holds no native collection.
class TGPFontCollection : public TGPObject<platform::GpFontCollection> {};

/// Owns one font family.
class TGPFontFamily : public TGPObject<platform::GpFontFamily> {
public:
    /// The family of that name; status FontFamilyNotFound when no usable one exists.
    explicit TGPFontFamily(const std::u16string &name,
                           const TGPFontCollection *fontCollection = nullptr);
    /// Takes over an existing family.
    TGPFontFamily(platform::GpFontFamily *nativeOrig, Status status)
        : TGPObject(nativeOrig, status) {}
    ~TGPFontFamily() override;

    /// The kept status, left in place: FontFamilyNotFound tells callers to fall back.
    Status LastStatus() const { return lastResult; }
};

/// Owns one font.
class TGPFont : public TGPObject<platform::GpFont> {
public:
    /// A font of the family (nil allowed); style bits bold 1, italic 2, underline 4.
    TGPFont(const TGPFontFamily *family, float emSize, int32_t style = platform::FontStyleRegular,
            platform::Unit unit_ = platform::UnitPoint);
    /// Takes over an existing font.
    TGPFont(platform::GpFont *font, Status status) : TGPObject(font, status) {}
    ~TGPFont() override;

    /// The kept status, left in place.
    Status LastStatus() const { return lastResult; }
};

} // namespace graphics
