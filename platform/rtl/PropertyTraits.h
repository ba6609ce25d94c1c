// How C++ member types map to the kinds of published properties.
#pragma once

#include "platform/rtl/Class.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/TypeInfo.h"

#include <limits>
#include <string>
#include <type_traits>

namespace platform {

/// The description of Boolean (False, True).
const EnumDescription &BooleanDescription();

/// How a C++ value type maps to a published property type: its type information and its
/// conversion to and from TPropValue. Specialised below for every supported value type.
template <class V, class = void> struct PropertyTraits;

namespace detail {

template <class V> constexpr const char *IntegerTypeName() {
    if constexpr (std::is_same_v<V, int8_t>)
        return "ShortInt";
    else if constexpr (std::is_same_v<V, int16_t>)
        return "SmallInt";
    else if constexpr (std::is_same_v<V, int32_t>)
        return "Integer";
    else if constexpr (std::is_same_v<V, uint8_t>)
        return "Byte";
    else if constexpr (std::is_same_v<V, uint16_t>)
        return "Word";
    else if constexpr (std::is_same_v<V, uint32_t>)
        return "Cardinal";
    else
        return "Int64";
}

inline TTypeInfo OrdinalInfo(TTypeKind kind, const char *name, int64_t lo, int64_t hi) {
    TTypeInfo t;
    t.Kind = kind;
    t.Name = name;
    t.MinValue = lo;
    t.MaxValue = hi;
    return t;
}

template <class V>
concept DescribedEnum = std::is_enum_v<V> && requires {
    DescribeEnum(static_cast<V *>(nullptr));
};

} // namespace detail

/// Integers up to 64 bits (not bool, not characters).
template <class V>
struct PropertyTraits<V,
                      std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool> &&
                                       !std::is_same_v<V, char> && !std::is_same_v<V, char16_t>>> {
    static_assert(sizeof(V) < 8 || std::is_signed_v<V>,
                  "unsigned 64-bit properties are not supported");
    static TTypeInfo Info() {
        return detail::OrdinalInfo(sizeof(V) == 8 ? TTypeKind::tkInt64 : TTypeKind::tkInteger,
                                   detail::IntegerTypeName<V>(),
                                   int64_t(std::numeric_limits<V>::min()),
                                   int64_t(std::numeric_limits<V>::max()));
    }
    static TPropValue To(V v) { return int64_t(v); }
    static V From(const TPropValue &v) { return V(std::get<int64_t>(v)); }
};

/// Boolean: an enumeration of False and True.
template <> struct PropertyTraits<bool> {
    static TTypeInfo Info() {
        TTypeInfo t = detail::OrdinalInfo(TTypeKind::tkEnumeration, "Boolean", 0, 1);
        t.Enum = &BooleanDescription();
        return t;
    }
    static TPropValue To(bool v) { return int64_t(v); }
    static bool From(const TPropValue &v) { return std::get<int64_t>(v) != 0; }
};

/// 8-bit and 16-bit characters.
template <class V>
struct PropertyTraits<V, std::enable_if_t<std::is_same_v<V, char> || std::is_same_v<V, char16_t>>> {
    static TTypeInfo Info() {
        return sizeof(V) == 1 ? detail::OrdinalInfo(TTypeKind::tkChar, "AnsiChar", 0, 255)
                              : detail::OrdinalInfo(TTypeKind::tkWChar, "Char", 0, 65535);
    }
    static TPropValue To(V v) { return int64_t(std::make_unsigned_t<V>(v)); }
    static V From(const TPropValue &v) { return V(std::get<int64_t>(v)); }
};

/// Enumerations described with PLATFORM_ENUM or PLATFORM_DESCRIBE_ENUM.
template <detail::DescribedEnum V> struct PropertyTraits<V> {
    static TTypeInfo Info() {
        const EnumDescription &d = DescribeEnum(static_cast<V *>(nullptr));
        TTypeInfo t;
        t.Kind = TTypeKind::tkEnumeration;
        t.Name = d.TypeName();
        t.MaxValue = int64_t(d.Names().size()) - 1;
        t.Enum = &d;
        return t;
    }
    static TPropValue To(V v) { return int64_t(v); }
    static V From(const TPropValue &v) { return V(std::get<int64_t>(v)); }
};

/// Sets of a described enumeration.
template <class E> struct PropertyTraits<TSet<E>> {
    static TTypeInfo Info() {
        const EnumDescription &d = DescribeEnum(static_cast<E *>(nullptr));
        TTypeInfo t;
        t.Kind = TTypeKind::tkSet;
        t.Name = "set of " + d.TypeName();
        t.MaxValue = d.Names().size() >= 63 ? std::numeric_limits<int64_t>::max()
                                            : (int64_t(1) << d.Names().size()) - 1;
        t.Enum = &d;
        return t;
    }
    static TPropValue To(TSet<E> v) { return int64_t(v.Bits()); }
    static TSet<E> From(const TPropValue &v) {
        return TSet<E>::FromBits(uint64_t(std::get<int64_t>(v)));
    }
};

/// Floats of 32, 64 and 80 bits.
template <class V> struct PropertyTraits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static TTypeInfo Info() {
        TTypeInfo t;
        t.Kind = TTypeKind::tkFloat;
        t.FloatType = sizeof(V) == 4   ? TFloatType::ftSingle
                      : sizeof(V) == 8 ? TFloatType::ftDouble
                                       : TFloatType::ftExtended;
        t.Name = sizeof(V) == 4 ? "Single" : sizeof(V) == 8 ? "Double" : "Extended";
        return t;
    }
    static TPropValue To(V v) { return double(v); }
    static V From(const TPropValue &v) { return V(std::get<double>(v)); }
};

/// Strings (UTF-8).
template <> struct PropertyTraits<std::string> {
    static TTypeInfo Info() {
        TTypeInfo t;
        t.Kind = TTypeKind::tkUString;
        t.Name = "string";
        return t;
    }
    static TPropValue To(const std::string &v) { return v; }
    static std::string From(const TPropValue &v) { return std::get<std::string>(v); }
};

/// Pointers to described objects.
template <class U> struct PropertyTraits<U *, std::enable_if_t<std::is_base_of_v<TObject, U>>> {
    static TTypeInfo Info() {
        TTypeInfo t;
        t.Kind = TTypeKind::tkClass;
        t.ClassType = &U::StaticClass; // the name is the class's: ClassType().Name()
        return t;
    }
    static TPropValue To(U *v) { return static_cast<TObject *>(v); }
    static U *From(const TPropValue &v) {
        TObject *object = std::get<TObject *>(v);
        U *typed = dynamic_cast<U *>(object);
        if (object && !typed)
            throw EPropertyError("Invalid property value: a " + object->ClassName() + " is not a " +
                                 U::StaticClass().Name());
        return typed;
    }
};

/// Method pointers (events).
template <class Sig> struct PropertyTraits<Method<Sig>> {
    static TTypeInfo Info() {
        TTypeInfo t;
        t.Kind = TTypeKind::tkMethod;
        t.Name = "TMethod";
        t.Signature = &typeid(Sig);
        return t;
    }
    static TPropValue To(const Method<Sig> &v) { return v.Erased(); }
    static Method<Sig> From(const TPropValue &v) {
        return Method<Sig>::FromErased(std::get<TMethod>(v));
    }
};

} // namespace platform
