// The colour schemes a smooth control can be switched to, the interface through which it is
// switched, and the platform test the styles consult.
#pragma once

#include "platform/rtl/Guid.h"
#include "platform/rtl/Interfaces.h"
#include "platform/rtl/TypeInfo.h"

namespace graphics {

/// The sixteen looks of the smooth controls.
PLATFORM_ENUM(TSmoothStyle, tsOffice2003Blue, tsOffice2003Silver, tsOffice2003Olive,
              tsOffice2003Classic, tsOffice2007Luna, tsOffice2007Obsidian, tsWindowsXP, tsWhidbey,
              tsCustom, tsOffice2007Silver, tsWindowsVista, tsWindows7, tsTerminal,
              tsOffice2010Blue, tsOffice2010Silver, tsOffice2010Black)

/// Identifier of ISmoothStyle.
inline constexpr platform::TGUID IID_ISmoothStyle =
    platform::TGUID::Parse("{11AC2DDC-C087-4298-AB6E-EA1B5017511B}");

/// Implemented by every styleable control: recolours it to one of the looks.
class ISmoothStyle : public virtual platform::IInterface {
public:
    /// Recolours the implementing object to the scheme `AStyle`.
    virtual void SetComponentStyle(TSmoothStyle AStyle) = 0;
};

/// True: this platform offers everything the styles' later-system branch relies on.
constexpr bool IsVista() {
    return true;
}

} // namespace graphics
