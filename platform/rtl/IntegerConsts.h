// Named integer constants (colours, cursors) that forms may write in place of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Gives the integer values of a declared type (by its type name, "TColor") names that forms
/// write in place of the number; a later table for the same type replaces the earlier one.
void RegisterIntegerConsts(const std::string &typeName,
                           std::vector<std::pair<std::string, int64_t>> table);

/// The value of a registered name (ASCII case-insensitive); false when there is none.
bool IdentToInt(std::string_view typeName, std::string_view ident, int64_t &value);

/// The registered name of a value; false when there is none.
bool IntToIdent(std::string_view typeName, int64_t value, std::string &ident);

} // namespace platform
