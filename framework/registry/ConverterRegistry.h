#pragma once

// The registry of format converters, by the stream types they convert between.

#include "platform/rtl/Guid.h"

namespace framework {

class TOWFormatConverter;

/// Class reference of a format converter: makes a new converter of that class.
using TOWFormatConverterClass = TOWFormatConverter *(*)();

/// One registered converter: turns InputID streams into OutputID streams.
struct TOWTypeConverterEntry {
    platform::TGUID InputID;
    platform::TGUID OutputID;
    TOWFormatConverterClass ConverterClass;
};

/// Index of the row for the pair, -1 when none.
int FindTypeConverterEntry(const platform::TGUID &InputID, const platform::TGUID &OutputID);
/// Registers a converter class for the pair, replacing an earlier one.
void RegisterTypeConverter(const platform::TGUID &InputID, const platform::TGUID &OutputID,
                           TOWFormatConverterClass ConverterClass);
/// The registered class for the pair, or null.
TOWFormatConverterClass GetTypeConverterClass(const platform::TGUID &InputID,
                                              const platform::TGUID &OutputID);
/// Number of registered converters.
int TypeConverterCount();
/// The row at Index, in order of first registration.
const TOWTypeConverterEntry &TypeConverterAt(int Index);
/// Forgets every converter (unit shutdown).
void ClearTypeConverters();

} // namespace framework
