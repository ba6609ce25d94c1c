#include "framework/registry/ConverterRegistry.h"

#include <vector>

namespace framework {
namespace {

// Written only during start-up, before any pin exists; read without a lock afterwards.
std::vector<TOWTypeConverterEntry> &Converters() {
    static std::vector<TOWTypeConverterEntry> rows;
    return rows;
}

} // namespace

int FindTypeConverterEntry(const platform::TGUID &InputID, const platform::TGUID &OutputID) {
    const auto &rows = Converters();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].InputID == InputID && rows[i].OutputID == OutputID)
            return static_cast<int>(i);
    return -1;
}

void RegisterTypeConverter(const platform::TGUID &InputID, const platform::TGUID &OutputID,
                           TOWFormatConverterClass ConverterClass) {
    const int index = FindTypeConverterEntry(InputID, OutputID);
    if (index >= 0)
        Converters()[index].ConverterClass = ConverterClass;
    else
        Converters().push_back(TOWTypeConverterEntry{InputID, OutputID, ConverterClass});
}

TOWFormatConverterClass GetTypeConverterClass(const platform::TGUID &InputID,
                                              const platform::TGUID &OutputID) {
    const int index = FindTypeConverterEntry(InputID, OutputID);
    return index >= 0 ? Converters()[index].ConverterClass : nullptr;
}

int TypeConverterCount() {
    return static_cast<int>(Converters().size());
}

const TOWTypeConverterEntry &TypeConverterAt(int Index) {
    return Converters().at(Index);
}

void ClearTypeConverters() {
    Converters().clear();
}

} // namespace framework
