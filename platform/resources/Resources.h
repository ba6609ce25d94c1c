// Resources embedded in the program at build time (stored layouts, icons, pictures), found by
// type and name, and the class library's stream over one.
#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/ui/ModuleHandle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A resource that is not embedded.
PLATFORM_EXCEPTION(EResNotFound, Exception);

/// Resource types, as the build embeds them (sv_resources TYPE).
constexpr std::string_view RT_RCDATA = "RCDATA";
constexpr std::string_view RT_ICON = "ICON";
constexpr std::string_view RT_BITMAP = "BITMAP";

/// The bytes of the resource `name` (ASCII case-insensitive) of `type`, or none.
std::optional<std::vector<uint8_t>> FindResourceBytes(std::string_view name, std::string_view type);

/// A read-only memory stream over an embedded resource.
class TResourceStream : public TMemoryStream {
public:
    /// Loads the resource; raises EResNotFound "Resource NAME not found" when there is none.
    TResourceStream(HINSTANCE instance, const std::string &name, std::string_view type);

    /// Raises EStreamError: a resource cannot be written.
    int64_t Write(const void *buffer, int64_t count) override;
};

} // namespace platform
