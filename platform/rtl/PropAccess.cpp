#include "platform/rtl/PropAccess.h"

#include "platform/rtl/PropertyTraits.h"

#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

[[noreturn]] void KindError(const TPropInfo &prop) {
    throw EPropertyError("Invalid property type: " + prop.Name);
}

void CheckKind(const TPropInfo &prop, bool matches) {
    if (!matches)
        KindError(prop);
}

void Assign(TObject &instance, const TPropInfo &prop, const TPropValue &value) {
    if (!prop.Set)
        throw EPropertyError("Property " + prop.Name + " is read-only");
    prop.Set(instance, value);
}

} // namespace

const TPropInfo *GetPropInfo(const TObject &instance, std::string_view name) {
    return instance.ClassType().FindProperty(name);
}

bool IsOrdinalKind(TTypeKind kind) {
    switch (kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
    case TTypeKind::tkWChar:
    case TTypeKind::tkInt64:
        return true;
    default:
        return false;
    }
}

bool IsStringKind(TTypeKind kind) {
    return kind == TTypeKind::tkLString || kind == TTypeKind::tkUString;
}

bool IsStoredProp(const TObject &instance, const TPropInfo &prop) {
    return prop.StoredFn ? prop.StoredFn(instance) : prop.StoredConst;
}

int64_t GetOrdProp(const TObject &instance, const TPropInfo &prop) {
    CheckKind(prop, IsOrdinalKind(prop.Type.Kind));
    return std::get<int64_t>(prop.Get(instance));
}

void SetOrdProp(TObject &instance, const TPropInfo &prop, int64_t value) {
    CheckKind(prop, IsOrdinalKind(prop.Type.Kind));
    const bool outside = prop.Type.Kind == TTypeKind::tkSet
                             ? (uint64_t(value) & ~uint64_t(prop.Type.MaxValue)) != 0
                             : value < prop.Type.MinValue || value > prop.Type.MaxValue;
    if (outside)
        throw ERangeError("Value " + std::to_string(value) + " out of range for property " +
                          prop.Name);
    Assign(instance, prop, value);
}

double GetFloatProp(const TObject &instance, const TPropInfo &prop) {
    CheckKind(prop, prop.Type.Kind == TTypeKind::tkFloat);
    return std::get<double>(prop.Get(instance));
}

void SetFloatProp(TObject &instance, const TPropInfo &prop, double value) {
    CheckKind(prop, prop.Type.Kind == TTypeKind::tkFloat);
    if (prop.Type.FloatType == TFloatType::ftSingle && std::isfinite(value) &&
        std::fabs(value) > std::numeric_limits<float>::max())
        throw ERangeError("Value out of range for property " + prop.Name);
    Assign(instance, prop, value);
}

std::string GetStrProp(const TObject &instance, const TPropInfo &prop) {
    CheckKind(prop, IsStringKind(prop.Type.Kind));
    return std::get<std::string>(prop.Get(instance));
}

void SetStrProp(TObject &instance, const TPropInfo &prop, const std::string &value) {
    CheckKind(prop, IsStringKind(prop.Type.Kind));
    Assign(instance, prop, value);
}

TObject *GetObjectProp(const TObject &instance, const TPropInfo &prop) {
    CheckKind(prop, prop.Type.Kind == TTypeKind::tkClass);
    return std::get<TObject *>(prop.Get(instance));
}

void SetObjectProp(TObject &instance, const TPropInfo &prop, TObject *value) {
    CheckKind(prop, prop.Type.Kind == TTypeKind::tkClass);
    Assign(instance, prop, value);
}

TMethod GetMethodProp(const TObject &instance, const TPropInfo &prop) {
    CheckKind(prop, prop.Type.Kind == TTypeKind::tkMethod);
    return std::get<TMethod>(prop.Get(instance));
}

void SetMethodProp(TObject &instance, const TPropInfo &prop, const TMethod &value) {
    CheckKind(prop, prop.Type.Kind == TTypeKind::tkMethod);
    if (value.Assigned() && (!value.Signature || *value.Signature != *prop.Type.Signature))
        throw EPropertyError("Incompatible method for property " + prop.Name);
    Assign(instance, prop, value);
}

std::string GetEnumName(const TTypeInfo &type, int64_t value) {
    if (!type.Enum || value < 0 || value >= int64_t(type.Enum->Names().size()))
        return "";
    return type.Enum->Names()[size_t(value)];
}

int GetEnumValue(const TTypeInfo &type, std::string_view name) {
    return type.Enum ? type.Enum->IndexOf(name) : -1;
}

} // namespace platform

namespace platform {

const EnumDescription &BooleanDescription() {
    static const EnumDescription description("Boolean", "False, True");
    return description;
}

} // namespace platform
