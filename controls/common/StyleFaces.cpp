#include "controls/common/StyleFaces.h"

#include "graphics/fill/GDIPFill.h"

#include <iterator>
#include <optional>

namespace controls {

using platform::clBtnFace;
using platform::clNone;

namespace {

// Indexed by TSmoothStyle.
const std::optional<TStyleFace> kFaces[] = {
    TStyleFace{0xFCE1CB, 0xE0A57D, clNone, clNone, 0x962D00, true},
    TStyleFace{0xECE2E1, 0xB39698, clNone, clNone, 0x947C7C, true},
    TStyleFace{0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x588060, true},
    TStyleFace{0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080, true},
    TStyleFace{0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD, true},
    TStyleFace{0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB, 0x000000, true},
    TStyleFace{0xFFFFFF, clBtnFace, clNone, clNone, 0x000000, true},
    TStyleFace{0xF5F9FA, 0xA8C0C0, clNone, clNone, 0x962D00, true},
    std::nullopt, // tsCustom
    TStyleFace{0xFAEEEB, 0xE5DBD7, 0xE2D8D4, 0xD1C7C5, 0x000000, true},
    TStyleFace{0xFEF9F0, 0xFDF0D7, clNone, clNone, 0xFEDF9A, true},
    TStyleFace{0xFDFBFA, 0xFDF3EB, clNone, clNone, 0xFBD6B8, true},
    TStyleFace{0xC0C0C0, 0xC0C0C0, clNone, clNone, 0x808080, false},
    TStyleFace{0xFDF6EF, 0xF0DAC7, clNone, clNone, 0xC7B29F, true},
    TStyleFace{0xD4CFCB, 0xEDE5E0, clNone, clNone, 0xD2CDC8, true},
    TStyleFace{0xBFBFBF, 0x919191, clNone, clNone, 0x6D6D6D, true},
};

} // namespace

const TStyleFace *StyleFace(graphics::TSmoothStyle style) {
    if (size_t(style) >= std::size(kFaces) || !kFaces[style])
        return nullptr;
    return &*kFaces[style];
}

void ApplyStyleFace(const TStyleFace &face, graphics::TGDIPFill &fill) {
    fill.SetColor(face.Color);
    fill.SetColorTo(face.ColorTo);
    fill.SetColorMirror(face.Mirror);
    fill.SetColorMirrorTo(face.MirrorTo);
    fill.SetBorderColor(face.Border);
    if (face.VerticalMirror)
        fill.SetGradientMirrorType(graphics::gtVertical);
}

} // namespace controls
