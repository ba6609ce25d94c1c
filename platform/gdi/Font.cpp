#include "platform/gdi/Font.h"

#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/MulDiv.h"
#include "platform/gdi/Utf16.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
#include <array>

namespace platform {

PLATFORM_DESCRIBE(TFont, .Property("Charset", &TFont::Charset, &TFont::SetCharset)
                             .TypeName("TFontCharset")
                             .Property("Color", &TFont::Color, &TFont::SetColor)
                             .TypeName("TColor")
                             .Property("Height", &TFont::Height, &TFont::SetHeight)
                             .Property("Name", &TFont::Name, &TFont::SetName)
                             .TypeName("TFontName")
                             .StoreEmpty()
                             .Property("Orientation", &TFont::Orientation, &TFont::SetOrientation)
                             .Default(int32_t(0))
                             .Property("Pitch", &TFont::Pitch, &TFont::SetPitch)
                             .Default(fpDefault)
                             .Property("Size", &TFont::Size, &TFont::SetSize)
                             .Stored(false)
                             .Property("Style", &TFont::Style, &TFont::SetStyle)
                             .TypeName("TFontStyles"))

namespace {

constexpr std::array<uint8_t, 3> kPitchBits = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};

TFontPitch PitchOf(uint8_t pitchAndFamily) {
    const auto found = std::find(kPitchBits.begin(), kPitchBits.end(), pitchAndFamily & 3);
    return found == kPitchBits.end() ? fpDefault : TFontPitch(found - kPitchBits.begin());
}

} // namespace

TFont::~TFont() {
    FreeHandle();
}

template <class V> void TFont::Update(V &field, const V &value) {
    if (field == value)
        return;
    field = value;
    FreeHandle();
    Changed();
}

void TFont::SetName(const std::string &value) {
    Update(FName, value);
}
void TFont::SetHeight(int32_t value) {
    Update(FHeight, value);
}
int32_t TFont::Size() const {
    return -MulDiv(FHeight, 72, PixelsPerInch());
}
void TFont::SetSize(int32_t value) {
    SetHeight(-MulDiv(value, PixelsPerInch(), 72));
}
void TFont::SetStyle(TFontStyles value) {
    Update(FStyle, value);
}
void TFont::SetColor(TColor value) {
    Update(FColor, value);
}
void TFont::SetOrientation(int32_t value) {
    Update(FOrientation, value);
}
void TFont::SetCharset(TFontCharset value) {
    Update(FCharset, value);
}
void TFont::SetPitch(TFontPitch value) {
    Update(FPitch, value);
}

void TFont::Assign(TPersistent *source) {
    auto *from = dynamic_cast<TFont *>(source);
    if (!from)
        return TPersistent::Assign(source);
    FName = from->FName;
    FHeight = from->FHeight;
    FStyle = from->FStyle;
    FColor = from->FColor;
    FOrientation = from->FOrientation;
    FCharset = from->FCharset;
    FPitch = from->FPitch;
    FreeHandle();
    Changed();
}

HFONT TFont::Handle() const {
    if (FHandle == nullptr) {
        LOGFONTW log;
        log.lfHeight = FHeight;
        log.lfEscapement = log.lfOrientation = FOrientation;
        log.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        log.lfItalic = FStyle.Contains(fsItalic);
        log.lfUnderline = FStyle.Contains(fsUnderline);
        log.lfStrikeOut = FStyle.Contains(fsStrikeOut);
        log.lfCharSet = FCharset;
        log.lfPitchAndFamily = kPitchBits[FPitch];
        const std::u16string face = ToUtf16(FName);
        std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1),
                    log.lfFaceName);
        FHandle = CreateFontIndirectW(&log);
    }
    return FHandle;
}

void TFont::SetHandle(HFONT font) {
    LOGFONTW log;
    if (font == FHandle || GetObjectW(font, sizeof log, &log) != int(sizeof log))
        return;
    const char16_t *face = log.lfFaceName;
    FName = FromUtf16(std::u16string(face, std::find(face, face + LF_FACESIZE, u'\0')));
    FHeight = log.lfHeight;
    FStyle = {};
    if (log.lfWeight >= FW_BOLD)
        FStyle.Include(fsBold);
    if (log.lfItalic)
        FStyle.Include(fsItalic);
    if (log.lfUnderline)
        FStyle.Include(fsUnderline);
    if (log.lfStrikeOut)
        FStyle.Include(fsStrikeOut);
    FCharset = log.lfCharSet;
    FPitch = PitchOf(log.lfPitchAndFamily);
    FOrientation = log.lfEscapement;
    FreeHandle();
    FHandle = font;
    Changed();
}

void TFont::FreeHandle() const {
    if (FHandle != nullptr)
        DeleteObject(std::exchange(FHandle, nullptr));
}

void TFont::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace platform
