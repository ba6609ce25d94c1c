// The colour schemes of a tab page: tab colours, bevels and page fill per style.
#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPage.h"

#include "graphics/fill/GDIPFill.h"

#include <optional>

namespace controls {

using namespace platform;
using graphics::TSmoothStyle;

namespace {

// Tab colours by style, in style order; tsCustom's row is not applied.
struct TabStyle {
    TColor Color, ColorDown, ColorDisabled;
    std::optional<TColor> ColorHot;
};

const TabStyle kTabStyles[] = {
    {0xE3B28D, 0xAAD9FF, 0xF2F2F2, {}},
    {0x927476, 0xAAD9FF, 0x947C7C, {}},
    {0x447A63, 0xAAD9FF, 0x947C7C, {}},
    {0xC9D1D5, 0xAAD9FF, 0xFFD1AD, {}},
    {0xFDEADA, 0xAAD9FF, 0xFFD1AD, {}},
    {0x6E6E6D, 0xAAD9FF, 0xFFD1AD, {}},
    {0xB9D8DC, 0xAAD9FF, 0xFFD1AD, {}},
    {0x828F92, 0xAAD9FF, 0xFFD1AD, {}},
    {0, 0, 0, {}},
    {0xE7DCD5, 0xAAD9FF, 0xFFD1AD, {}},
    {0xFFFDF9, 0xF7DAA2, 0xFFD1AD, {}},
    {0xFDFBFA, 0xFCEBDC, 0xFFD1AD, {}},
    {0xC0C0C0, clHighlight, clBtnFace, {}},
    {0xFDFAF8, 0xF0DAC7, 0xF2F2F2, 0xF2EBE4},
    {0xF9EFE4, 0xFFFFFF, 0xF2F2F2, {}},
    {0x828282, 0xC9C9C9, 0xF2F2F2, 0x949494},
};

// The bevels of the 2010 styles: down (and selected) and hot.
struct BevelStyle {
    TSmoothStyle Style;
    TColor Down, Hot;
};

const BevelStyle kBevelStyles[] = {
    {graphics::tsOffice2010Blue, 0xC7B29F, 0xBAB5B1},
    {graphics::tsOffice2010Silver, 0xD2CDC8, 0xF8F5F3},
    {graphics::tsOffice2010Black, 0x6D6D6D, 0xBAB5B1},
};

// The page fill by style (and the tab's colour and bevel again where given); tsCustom's row
// is not applied.
struct FillStyle {
    std::optional<TColor> TabColor, TabBevel;
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
};

const FillStyle kFillStyles[] = {
    {{}, {}, 0xFCE1CB, 0xE0A57D, clNone, clNone, 0x962D00},
    {0xECE2E1, 0x947C7C, 0xECE2E1, 0xB39698, clNone, clNone, 0x947C7C},
    {0xCFF0EA, 0x588060, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x588060},
    {0xFFFFFF, 0x808080, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080},
    {0xFFEFE3, 0xFFD1AD, 0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD},
    {0xF9F8F8, 0x000000, 0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB, 0x000000},
    {0xFFFFFF, 0x000000, 0xFFFFFF, clBtnFace, clNone, clNone, 0x000000},
    {0xF5F9FA, 0x962D00, 0xF5F9FA, 0xA8C0C0, clNone, clNone, 0x962D00},
    {{}, {}, 0, 0, 0, 0, 0},
    {0xFAEEEB, 0x000000, 0xFAEEEB, 0xE5DBD7, 0xE2D8D4, 0xD1C7C5, 0x000000},
    {0xFFFDF9, 0xFCF2DA, 0xFFFDF9, 0xFFFAF0, 0xFEF9F0, 0xFDF0D7, 0xFCF2DA},
    {0xFCEBDC, 0xCEA27D, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D},
    {0xC0C0C0, 0x808080, clBtnFace, clBtnFace, clNone, clNone, 0x808080},
    {{}, {}, 0xFDF6EF, 0xF0DAC7, clNone, clNone, 0xC7B29F},
    {{}, {}, 0xFFFFFF, 0xEDE5E0, clNone, clNone, 0xD2CDC8},
    {{}, {}, 0xBFBFBF, 0x919191, clNone, clNone, 0x6D6D6D},
};

} // namespace

void TAdvSmoothTabPage::SetComponentStyle(TSmoothStyle AStyle) {
    TAdvSmoothTabAppearance &look = *FTabAppearance;
    const bool custom = AStyle == graphics::tsCustom;
    look.SetColorHot(0xFFFFFF);
    if (!custom) {
        const TabStyle &tab = kTabStyles[AStyle];
        look.SetColor(tab.Color);
        look.SetColorDown(tab.ColorDown);
        look.SetColorDisabled(tab.ColorDisabled);
        if (tab.ColorHot)
            look.SetColorHot(*tab.ColorHot);
    }
    look.SetBevelColor(AStyle == graphics::tsOffice2003Blue ? TColor(0x962D00) : look.Color());
    look.SetColorSelected(look.ColorDown());
    look.SetBevelColorDown(look.BevelColor());
    look.SetBevelColorSelected(look.BevelColor());
    look.SetBevelColorHot(look.BevelColor());
    look.SetBevelColorDisabled(look.BevelColor());
    for (const BevelStyle &bevel : kBevelStyles)
        if (bevel.Style == AStyle) {
            look.SetBevelColorDown(bevel.Down);
            look.SetBevelColorHot(bevel.Hot);
            look.SetBevelColorSelected(bevel.Down);
        }
    if (custom)
        return;
    const FillStyle &style = kFillStyles[AStyle];
    if (style.TabColor)
        look.SetColor(*style.TabColor);
    if (style.TabBevel)
        look.SetBevelColor(*style.TabBevel);
    graphics::TGDIPFill &fill = *FPageAppearance;
    fill.SetColor(style.Color);
    fill.SetColorTo(style.ColorTo);
    fill.SetColorMirror(style.Mirror);
    fill.SetColorMirrorTo(style.MirrorTo);
    fill.SetBorderColor(style.Border);
    if (AStyle != graphics::tsTerminal)
        fill.SetGradientMirrorType(graphics::gtVertical);
}

} // namespace controls
