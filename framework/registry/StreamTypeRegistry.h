#pragma once

// The registry of stream types: display names and send functions by GUID.

#include "framework/streams/PinTypes.h"

#include <string>

namespace framework {

/// One registered stream type.
struct TOWStreamTypeEntry {
    platform::TGUID ID;
    std::string Name;
    TOWGlobalSubmit SendFunction = nullptr;
};

/// Index of the row for ID, appending an empty row when there is none.
int FindOrAddStreamTypeEntry(const platform::TGUID &ID);
/// Sets the display name of a stream type (a later call replaces it).
void RegisterStreamTypeName(const platform::TGUID &ID, const std::string &Name);
/// Sets the global send function of a stream type (a later call replaces it).
void RegisterStreamTypeSendFunction(const platform::TGUID &ID, TOWGlobalSubmit SendFunction);
/// The row for ID; false when the type has none.
bool FindStreamTypeEntry(const platform::TGUID &ID, TOWStreamTypeEntry &Entry);
/// "NIL ID" for the nil GUID, the registered name, or the braced hexadecimal form.
std::string StreamTypeDisplayName(const platform::TGUID &ID);
/// Forgets every stream type (unit shutdown).
void ClearStreamTypes();

} // namespace framework
