// Building a class description from member pointers, and the macro that defines StaticClass.
#pragma once

#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/PropAccess.h"
#include "platform/rtl/PropertyTraits.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

namespace detail {

template <class G> struct GetterValue;
template <class V, class C> struct GetterValue<V C::*> { using Type = V; };
template <class V, class C> struct GetterValue<V (C::*)() const> {
    using Type = std::remove_cvref_t<V>;
};

template <class M> struct MemberSignature;
template <class R, class C, class... A> struct MemberSignature<R (C::*)(A...)> {
    using Type = R(A...);
};
template <class R, class C, class... A> struct MemberSignature<R (C::*)(A...) const> {
    using Type = R(A...);
};

} // namespace detail

/// Builds the description of class T (parent T::inherited) in a short chain:
///   Property(name, getter, setter) or Redeclare(name), with Default, StoreZero, StoreEmpty,
///   Stored and TypeName after it; Method, Field.
/// A getter is a data member or a const member function; a setter a data member, a member
/// function taking the value, or nothing for a read-only property.
template <class T> class ClassBuilder : public ClassParts {
public:
    explicit ClassBuilder(std::string name) {
        Name = std::move(name);
        Parent = &T::inherited::StaticClass();
        Make = MakeFactory();
    }

    /// Adds a published property.
    template <class G, class S = std::nullptr_t>
    ClassBuilder &Property(std::string name, G getter, S setter = nullptr) {
        using V = typename detail::GetterValue<G>::Type;
        using Traits = PropertyTraits<V>;
        TPropInfo p;
        p.Name = std::move(name);
        p.Type = Traits::Info();
        p.Get = [getter](const TObject &o) -> TPropValue {
            return Traits::To(std::invoke(getter, static_cast<const T &>(o)));
        };
        if constexpr (std::is_member_function_pointer_v<S>)
            p.Set = [setter](TObject &o, const TPropValue &v) {
                std::invoke(setter, static_cast<T &>(o), Traits::From(v));
            };
        else if constexpr (std::is_member_object_pointer_v<S>)
            p.Set = [setter](TObject &o, const TPropValue &v) {
                std::invoke(setter, static_cast<T &>(o)) = Traits::From(v);
            };
        Properties.push_back(std::move(p));
        return *this;
    }

    /// Publishes an ancestor's property again, so that Default can declare the value this
    /// class's constructor gives it.
    ClassBuilder &Redeclare(std::string_view name) {
        const TPropInfo *inherited = Parent->FindProperty(name);
        if (!inherited)
            throw std::logic_error(Name + " redeclares the unknown property " + std::string(name));
        Properties.push_back(*inherited);
        return *this;
    }

    /// The ordinal default of the last property: a value equal to it is not written.
    template <class V> ClassBuilder &Default(V value) {
        Properties.back().Default = std::get<int64_t>(PropertyTraits<V>::To(value));
        return *this;
    }
    /// Writes the last (float) property when it holds 0 as well, for a property whose fresh
    /// value is not 0: left out, it would read back as that value. Raises for other kinds, whose
    /// writing follows Default instead.
    ClassBuilder &StoreZero() {
        return MarkStoreZero(Properties.back().Type.Kind == TTypeKind::tkFloat,
                             "StoreZero on the non-float property ");
    }
    /// Writes the last (string) property when it is empty as well, for a property whose fresh
    /// value is not empty. Raises for other kinds.
    ClassBuilder &StoreEmpty() {
        return MarkStoreZero(IsStringKind(Properties.back().Type.Kind),
                             "StoreEmpty on the non-string property ");
    }
    /// Whether the last property is written at all.
    ClassBuilder &Stored(bool stored) {
        Properties.back().StoredConst = stored;
        return *this;
    }
    /// A predicate that decides whether the last property is written.
    ClassBuilder &Stored(bool (T::*predicate)() const) {
        Properties.back().StoredFn = [predicate](const TObject &o) {
            return (static_cast<const T &>(o).*predicate)();
        };
        return *this;
    }
    /// The declared type name of the last property ("TColor", "TDateTime").
    ClassBuilder &TypeName(std::string name) {
        Properties.back().Type.Name = std::move(name);
        return *this;
    }

    /// Adds a published method that events can be bound to by name.
    template <class M> ClassBuilder &Method(std::string name, M member) {
        using Sig = typename detail::MemberSignature<M>::Type;
        Methods.push_back({std::move(name), platform::Method<Sig>::CodeOf(member), &typeid(Sig)});
        return *this;
    }

    /// Adds a published component field: a child of that name owned by T is stored into it.
    template <class U> ClassBuilder &Field(std::string name, U *T::*field) {
        Fields.push_back({std::move(name), &U::StaticClass, [field](TObject &owner, TObject *v) {
                              static_cast<T &>(owner).*field = dynamic_cast<U *>(v);
                          }});
        return *this;
    }

private:
    ClassBuilder &MarkStoreZero(bool kindFits, const char *refusal) {
        if (!kindFits)
            throw std::logic_error(refusal + Properties.back().Name);
        Properties.back().StoreZero = true;
        return *this;
    }

    static Factory MakeFactory() {
        if constexpr (std::is_abstract_v<T>)
            return nullptr;
        else if constexpr (std::is_constructible_v<T, TComponent *>)
            return [](TObject *a) -> TObject * { return Create<T>(dynamic_cast<TComponent *>(a)); };
        else if constexpr (std::is_constructible_v<T, TCollection *>)
            return
                [](TObject *a) -> TObject * { return Create<T>(dynamic_cast<TCollection *>(a)); };
        else if constexpr (std::is_default_constructible_v<T>)
            return [](TObject *) -> TObject * { return Create<T>(); };
        else
            return nullptr;
    }
};

/// Defines Class::StaticClass() from a builder chain:
///   PLATFORM_DESCRIBE(TFoo, .Property("Size", &TFoo::size_, &TFoo::SetSize).Default(3))
#define PLATFORM_DESCRIBE(Class, ...)                                                              \
    const ::platform::TClass &Class::StaticClass() {                                               \
        static const ::platform::TClass info(::platform::ClassBuilder<Class>(#Class) __VA_ARGS__); \
        return info;                                                                               \
    }

} // namespace platform
