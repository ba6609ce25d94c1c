#include "framework/registry/StreamTypeRegistry.h"

#include <algorithm>
#include <vector>

namespace framework {
namespace {

// Written only during start-up, before any pin exists; read without a lock afterwards.
std::vector<TOWStreamTypeEntry> &StreamTypes() {
    static std::vector<TOWStreamTypeEntry> rows;
    return rows;
}

int IndexOf(const platform::TGUID &ID) {
    const auto &rows = StreamTypes();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&ID](const TOWStreamTypeEntry &e) { return e.ID == ID; });
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

} // namespace

int FindOrAddStreamTypeEntry(const platform::TGUID &ID) {
    const int index = IndexOf(ID);
    if (index >= 0)
        return index;
    StreamTypes().push_back(TOWStreamTypeEntry{ID, {}, nullptr});
    return static_cast<int>(StreamTypes().size()) - 1;
}

void RegisterStreamTypeName(const platform::TGUID &ID, const std::string &Name) {
    StreamTypes()[FindOrAddStreamTypeEntry(ID)].Name = Name;
}

void RegisterStreamTypeSendFunction(const platform::TGUID &ID, TOWGlobalSubmit SendFunction) {
    StreamTypes()[FindOrAddStreamTypeEntry(ID)].SendFunction = SendFunction;
}

bool FindStreamTypeEntry(const platform::TGUID &ID, TOWStreamTypeEntry &Entry) {
    const int index = IndexOf(ID);
    if (index < 0)
        return false;
    Entry = StreamTypes()[index];
    return true;
}

std::string StreamTypeDisplayName(const platform::TGUID &ID) {
    if (ID.IsNil())
        return "NIL ID";
    const int index = IndexOf(ID);
    return index >= 0 ? StreamTypes()[index].Name : platform::GUIDToHexString(ID);
}

void ClearStreamTypes() {
    StreamTypes().clear();
}

} // namespace framework
