// Getting and setting published properties by their descriptions.
#pragma once

#include "platform/rtl/Class.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/TypeInfo.h"

#include <string>
#include <string_view>

namespace platform {

/// The published property of that name (case-insensitive) of the object's class, or null.
const TPropInfo *GetPropInfo(const TObject &instance, std::string_view name);

/// True for the kinds whose value is an integer that fits the ordinal model.
bool IsOrdinalKind(TTypeKind kind);
/// True for the string kinds.
bool IsStringKind(TTypeKind kind);
/// True when the property has a setter.
inline bool IsWritable(const TPropInfo &prop) {
    return bool(prop.Set);
}
/// Whether the property is written: its constant or its predicate.
bool IsStoredProp(const TObject &instance, const TPropInfo &prop);

/// Getters and setters by kind. Each raises EPropertyError when the property has another kind
/// or no setter; ordinal setters raise ERangeError for a value outside the declared type, and
/// the float setter for a finite value too large for a single-precision property.
int64_t GetOrdProp(const TObject &instance, const TPropInfo &prop);
void SetOrdProp(TObject &instance, const TPropInfo &prop, int64_t value);
double GetFloatProp(const TObject &instance, const TPropInfo &prop);
void SetFloatProp(TObject &instance, const TPropInfo &prop, double value);
std::string GetStrProp(const TObject &instance, const TPropInfo &prop);
void SetStrProp(TObject &instance, const TPropInfo &prop, const std::string &value);
TObject *GetObjectProp(const TObject &instance, const TPropInfo &prop);
void SetObjectProp(TObject &instance, const TPropInfo &prop, TObject *value);
TMethod GetMethodProp(const TObject &instance, const TPropInfo &prop);
void SetMethodProp(TObject &instance, const TPropInfo &prop, const TMethod &value);

/// The name of an enumeration value ("" when out of range).
std::string GetEnumName(const TTypeInfo &type, int64_t value);
/// The value of an enumeration name (case-insensitive), or -1.
int GetEnumValue(const TTypeInfo &type, std::string_view name);

} // namespace platform
