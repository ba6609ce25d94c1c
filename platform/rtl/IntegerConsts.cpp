#include "platform/rtl/IntegerConsts.h"

#include "platform/rtl/TypeInfo.h"

#include <map>
#include <mutex>

namespace platform {

namespace {

struct Tables {
    std::mutex mutex;
    std::map<std::string, std::vector<std::pair<std::string, int64_t>>, std::less<>> byType;
};

Tables &TheTables() {
    static Tables tables;
    return tables;
}

// Runs `visit` on the table of a type, under the lock; false when the type has none.
template <class Visit> bool WithTable(std::string_view typeName, Visit visit) {
    Tables &t = TheTables();
    std::lock_guard lock(t.mutex);
    const auto it = t.byType.find(typeName);
    return it != t.byType.end() && visit(it->second);
}

} // namespace

void RegisterIntegerConsts(const std::string &typeName,
                           std::vector<std::pair<std::string, int64_t>> table) {
    Tables &t = TheTables();
    std::lock_guard lock(t.mutex);
    t.byType[typeName] = std::move(table);
}

bool IdentToInt(std::string_view typeName, std::string_view ident, int64_t &value) {
    return WithTable(typeName, [&](const auto &table) {
        for (const auto &[name, v] : table)
            if (SameText(name, ident))
                return value = v, true;
        return false;
    });
}

bool IntToIdent(std::string_view typeName, int64_t value, std::string &ident) {
    return WithTable(typeName, [&](const auto &table) {
        for (const auto &[name, v] : table)
            if (v == value)
                return ident = name, true;
        return false;
    });
}

} // namespace platform
