// Logical fonts: the record that describes a font to the drawing calls, fonts made from it,
// and reading a drawing object's description back.
#pragma once

#include "platform/gdi/GdiHandles.h"

#include <cstdint>

namespace platform {

/// The longest face name, terminator included.
constexpr int LF_FACESIZE = 32;
constexpr int32_t FW_DONTCARE = 0;
constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;
constexpr uint8_t DEFAULT_PITCH = 0;
constexpr uint8_t FIXED_PITCH = 1;
constexpr uint8_t VARIABLE_PITCH = 2;

/// A font description: Height in pixels (negative: the character height, positive: the cell
/// height, 0: a default), angles in tenths of a degree counter-clockwise.
struct LOGFONTW {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char16_t lfFaceName[LF_FACESIZE] = {};
};
static_assert(sizeof(LOGFONTW) == 92, "the record has the platform's layout");

/// A font from its description; nullptr for a null record. The face name is read up to its
/// terminator or LF_FACESIZE characters, whichever comes first.
HFONT CreateFontIndirectW(const LOGFONTW *logFont);

/// Copies up to `size` bytes of a font's description into `buffer` and returns the bytes
/// copied; with a null buffer returns the size of the description; 0 for a handle that is not
/// a live font.
int GetObjectW(HGDIOBJ object, int size, void *buffer);

/// The family installed for a face name: metric aliases where they exist ("Arial" is
/// "Liberation Sans"), close substitutes for the rest ("Tahoma" is "DejaVu Sans"), otherwise
/// the name itself for the font system to match.
const char *InstalledFontFamily(const char *faceName);

} // namespace platform
