// Type descriptions of published properties, and ASCII case-insensitive name comparison.
#pragma once

#include "platform/rtl/Method.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace platform {

class TObject;
class TClass;

/// What kind of value a published property holds.
enum class TTypeKind {
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkUString,
    tkInt64
};

/// The width of a float property.
enum class TFloatType { ftSingle, ftDouble, ftExtended };

/// Names of an enumeration's values, in order from 0.
class EnumDescription {
public:
    /// `names` is the enumerators as written in source: "atTone, atTriangle".
    EnumDescription(std::string typeName, std::string_view names);

    const std::string &TypeName() const { return typeName_; }
    const std::vector<std::string> &Names() const { return names_; }
    /// The value of a name (ASCII case-insensitive), or -1.
    int IndexOf(std::string_view name) const;

private:
    std::string typeName_;
    std::vector<std::string> names_;
};

/// Declares an enumeration with one byte of storage and describes it for published properties
/// (at namespace scope: the description is found by argument-dependent lookup).
#define PLATFORM_ENUM(Type, ...)                                                                   \
    enum Type : uint8_t { __VA_ARGS__ };                                                           \
    PLATFORM_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// Describes an existing enumeration whose values run from 0 in order (at namespace scope).
#define PLATFORM_DESCRIBE_ENUM(Type, ...)                                                          \
    [[maybe_unused]] inline const ::platform::EnumDescription &DescribeEnum(Type *) {              \
        static const ::platform::EnumDescription description(#Type, #__VA_ARGS__);                 \
        return description;                                                                        \
    }

/// The declared type of a published property.
struct TTypeInfo {
    TTypeKind Kind = TTypeKind::tkInteger;
    std::string Name; // declared type name: "Integer", "TDateTime"; empty for objects
    int64_t MinValue = 0, MaxValue = 0;          // ordinals
    const EnumDescription *Enum = nullptr;       // enumerations, and the elements of sets
    TFloatType FloatType = TFloatType::ftDouble; // floats
    const TClass &(*ClassType)() =
        nullptr; // objects (looked up late: classes may refer to each other)
    const std::type_info *Signature = nullptr; // methods
};

/// A property value as the accessors pass it: ordinals (set bits, enumeration values, Int64) as
/// int64, floats as double, strings as UTF-8, objects, methods.
using TPropValue = std::variant<int64_t, double, std::string, TObject *, TMethod>;

/// One published property: name, declared type, accessors, default and stored rule.
struct TPropInfo {
    std::string Name;
    TTypeInfo Type;
    std::function<TPropValue(const TObject &)> Get;
    std::function<void(TObject &, const TPropValue &)> Set; // empty: read-only
    std::optional<int64_t> Default;                         // ordinals; none: always written
    bool StoreZero = false; // floats 0, strings '' are written too: a fresh object holds another
    bool StoredConst = true;
    std::function<bool(const TObject &)> StoredFn;
};

/// A published method: what events are bound to by name.
struct TPublishedMethod {
    std::string Name;
    TMethodCode Code;
    const std::type_info *Signature = nullptr;
};

/// A published component field that the owner's child of the same name is stored into.
struct TPublishedField {
    std::string Name;
    const TClass &(*ClassType)() = nullptr;
    std::function<void(TObject &owner, TObject *value)> Set;
};

/// ASCII case-insensitive equality, as names are compared.
bool SameText(std::string_view a, std::string_view b);

/// ASCII case-insensitive order (negative, zero, positive), letters folded to capitals.
int CompareText(std::string_view a, std::string_view b);

} // namespace platform
