// Face names the stored layouts use that no installed font carries. The metric aliases keep
// text widths; the others have no free counterpart and take the default sans family.
#include "platform/gdi/LogFont.h"

#include "platform/rtl/TypeInfo.h"

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<const char *, const char *>, 5> kAliases = {{
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
}};

} // namespace

const char *InstalledFontFamily(const char *faceName) {
    for (const auto &[name, family] : kAliases)
        if (SameText(name, faceName))
            return family;
    return faceName;
}

} // namespace platform
