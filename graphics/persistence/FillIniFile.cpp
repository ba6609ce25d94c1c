// The ini section of a fill: every setting as a decimal integer key, each picture as
// hexadecimal text with its length.
#include "graphics/fill/GDIPFill.h"
#include "graphics/persistence/HexText.h"
#include "graphics/picture/AdvGDIPPicture.h"

#include "platform/rtl/IniFile.h"
#include "platform/rtl/MemoryStream.h"

#include <array>
#include <type_traits>

namespace graphics {

/// One integer key of a fill's ini section: how it is read from and stored into the fill.
struct FillIniKey {
    const char *Name;
    int32_t (*Read)(const TGDIPFill &);
    void (*Store)(TGDIPFill &, int32_t);

    /// The integer keys in the order they are written; "PictureSize" (no Read, no Store) holds
    /// the picture text's length, not a setting.
    static const std::array<FillIniKey, 33> &All();

private:
    // Stored straight into the field, unchecked: byte-wide fields take the low byte.
    template <auto Field> static constexpr FillIniKey Key(const char *name) {
        using T = std::remove_cvref_t<decltype(std::declval<TGDIPFill &>().*Field)>;
        using Raw = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                std::type_identity<T>>::type;
        return {name, [](const TGDIPFill &fill) { return int32_t(fill.*Field); },
                [](TGDIPFill &fill, int32_t value) { fill.*Field = T(Raw(value)); }};
    }
    static constexpr FillIniKey PictureSize() { return {"PictureSize", nullptr, nullptr}; }
};

const std::array<FillIniKey, 33> &FillIniKey::All() {
    static const std::array<FillIniKey, 33> keys = {
        Key<&TGDIPFill::FColor>("Color"),
        Key<&TGDIPFill::FColorTo>("ColorTo"),
        Key<&TGDIPFill::FColorMirror>("ColorMirror"),
        Key<&TGDIPFill::FColorMirrorTo>("ColorMirrorTo"),
        Key<&TGDIPFill::FGradientType>("GradientType"),
        Key<&TGDIPFill::FGradientMirrorType>("GradientMirrorType"),
        Key<&TGDIPFill::FHatchStyle>("HatchStyle"),
        Key<&TGDIPFill::FHatchStyleMirror>("HatchStyleMirror"),
        Key<&TGDIPFill::FBackGroundPictureMode>("BackGroundPictureMode"),
        Key<&TGDIPFill::FBackGroundPicturePosition>("BackGroundPicturePosition"),
        Key<&TGDIPFill::FBackGroundPictureLeft>("BackGroundPictureLeft"),
        Key<&TGDIPFill::FBackGroundPictureTop>("BackGroundPictureTop"),
        Key<&TGDIPFill::FPicturePosition>("PicturePosition"),
        Key<&TGDIPFill::FPictureLeft>("PictureLeft"),
        Key<&TGDIPFill::FPictureTop>("PictureTop"),
        PictureSize(),
        Key<&TGDIPFill::FpictureWidth>("PictureWidth"),
        Key<&TGDIPFill::FpictureHeight>("PictureHeight"),
        Key<&TGDIPFill::FOpacity>("Opacity"),
        Key<&TGDIPFill::FOpacityTo>("OpacityTo"),
        Key<&TGDIPFill::FOpacityMirror>("OpacityMirror"),
        Key<&TGDIPFill::FOpacityMirrorTo>("OpacityMirrorTo"),
        Key<&TGDIPFill::FBorderColor>("BorderColor"),
        Key<&TGDIPFill::FBorderOpacity>("BorderOpacity"),
        Key<&TGDIPFill::FBorderWidth>("BorderWidth"),
        Key<&TGDIPFill::FRounding>("Rounding"),
        Key<&TGDIPFill::FRoundingType>("RoundingType"),
        Key<&TGDIPFill::FShadowOffset>("ShadowOffset"),
        Key<&TGDIPFill::FShadowColor>("ShadowColor"),
        Key<&TGDIPFill::FAngle>("Angle"),
        Key<&TGDIPFill::FGlow>("Glow"),
        Key<&TGDIPFill::FGlowGradientColor>("GlowGradientColor"),
        Key<&TGDIPFill::FGlowRadialColor>("GlowRadialColor"),
    };
    return keys;
}

namespace {

// The picture's held bytes as hexadecimal text.
std::string PictureText(TAdvGDIPPicture &picture) {
    platform::TMemoryStream stream;
    picture.SaveToStream(stream);
    return EncodeHex(stream.Bytes());
}

// Decodes the stored text when its length key is above 0; the picture stays as it is else.
void LoadPicture(platform::TIniFile &ini, const std::string &section, TAdvGDIPPicture &picture,
                 const char *key, const char *sizeKey) {
    const int32_t length = ini.ReadInteger(section, sizeKey, 0);
    if (length <= 0)
        return;
    // The value is part of its line: a claim beyond the line is malformed, and the buffer is
    // never larger than the file's own text.
    const std::string *line = ini.Find(section, key);
    if (line == nullptr || size_t(length) > line->size())
        throw platform::EConvertError("No Hex-Number");
    std::u16string buffer(size_t(length) + 1, u'\0');
    const uint32_t copied = platform::GetPrivateProfileStringW(
        section, key, "", buffer.data(), uint32_t(length) + 1, ini.FileName());
    const std::vector<uint8_t> bytes =
        DecodeHex(std::u16string_view(buffer.data(), copied), length);
    platform::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
    stream.SetPosition(0);
    picture.LoadFromStream(stream);
}

} // namespace

void TGDIPFill::SaveToFile(const std::string &FileName, const std::string &Section) {
    platform::TIniFile ini(FileName);
    SaveToFile(ini, Section);
}

void TGDIPFill::SaveToFile(platform::TIniFile &Ini, const std::string &Section) {
    const std::string picture = PictureText(*FPicture);
    const std::string background = PictureText(*FBackGroundPicture);
    for (const FillIniKey &key : FillIniKey::All())
        Ini.WriteInteger(Section, key.Name, key.Read ? key.Read(*this) : int32_t(picture.size()));
    Ini.WriteString(Section, "Picture", picture);
    Ini.WriteString(Section, "BackgroundPicture", background);
    Ini.WriteInteger(Section, "BackgroundPictureSize", int32_t(background.size()));
}

void TGDIPFill::LoadFromFile(const std::string &FileName, const std::string &Section) {
    platform::TIniFile ini(FileName);
    LoadFromFile(ini, Section);
}

void TGDIPFill::LoadFromFile(platform::TIniFile &Ini, const std::string &Section) {
    for (const FillIniKey &key : FillIniKey::All())
        if (key.Store)
            key.Store(*this, Ini.ReadInteger(Section, key.Name, key.Read(*this)));
    LoadPicture(Ini, Section, *FPicture, "Picture", "PictureSize");
    LoadPicture(Ini, Section, *FBackGroundPicture, "BackgroundPicture", "BackgroundPictureSize");
    Changed();
}

} // namespace graphics
