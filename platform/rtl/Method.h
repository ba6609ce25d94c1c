// Events as method pointers: an object and one of its member functions.
#pragma once

#include "platform/rtl/Exceptions.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <typeinfo>

namespace platform {

class TObject;

/// The code half of a method pointer: the member function and the thunk that calls it.
struct TMethodCode {
    using AnyFunction = void (*)();
    AnyFunction Thunk = nullptr;
    std::array<unsigned char, 2 * sizeof(void *)> Member{};

    bool operator==(const TMethodCode &) const = default;
};

/// A method pointer with its signature erased: what event properties and published methods store.
struct TMethod {
    TMethodCode Code;
    TObject *Data = nullptr;
    const std::type_info *Signature = nullptr;

    /// True when the code is set (the object may be null).
    bool Assigned() const { return Code.Thunk != nullptr; }
    bool operator==(const TMethod &other) const { return Code == other.Code && Data == other.Data; }
};

template <class Signature> class Method;

/// An event: an object and one of its member functions; copied, compared and tested as a value.
/// The member's own class decides the thunk, so a method bound in code and the same method
/// bound by name compare equal.
template <class R, class... A> class Method<R(A...)> {
public:
    using Thunk = R (*)(TObject *, const TMethodCode &, A...);

    Method() = default;
    Method(std::nullptr_t) {}
    template <class O, class C> Method(O *object, R (C::*member)(A...)) {
        Bind(static_cast<C *>(object), CodeOf(member));
    }
    template <class O, class C> Method(O *object, R (C::*member)(A...) const) {
        Bind(static_cast<C *>(object), CodeOf(member));
    }

    /// The code of a member function, as published method tables keep it.
    template <class C> static TMethodCode CodeOf(R (C::*member)(A...)) { return Code<C>(member); }
    template <class C> static TMethodCode CodeOf(R (C::*member)(A...) const) {
        return Code<C>(member);
    }

    /// Rebuilds a method from its erased form; raises EConvertError when the signature differs.
    static Method FromErased(const TMethod &erased) {
        Method m;
        if (!erased.Assigned())
            return m;
        if (!erased.Signature || *erased.Signature != typeid(R(A...)))
            throw EConvertError("Incompatible method signature");
        m.method_ = erased;
        return m;
    }

    /// The erased form, with this signature recorded.
    const TMethod &Erased() const { return method_; }

    /// True when the code is set.
    bool Assigned() const { return method_.Assigned(); }
    explicit operator bool() const { return Assigned(); }
    /// The object the method runs on.
    TObject *Data() const { return method_.Data; }

    /// Calls the method; calling an unassigned method raises EInvalidOperation.
    R operator()(A... args) const {
        if (!Assigned())
            throw EInvalidOperation("Call of an unassigned method pointer");
        auto thunk = reinterpret_cast<Thunk>(method_.Code.Thunk);
        return thunk(method_.Data, method_.Code, std::forward<A>(args)...);
    }

    bool operator==(const Method &other) const { return method_ == other.method_; }

private:
    template <class C> void Bind(C *object, const TMethodCode &code) {
        method_.Code = code;
        method_.Data = object;
        method_.Signature = &typeid(R(A...));
    }

    template <class C, class M> static TMethodCode Code(M member) {
        static_assert(sizeof(M) <= sizeof(TMethodCode::Member), "member pointer too large");
        TMethodCode code;
        Thunk thunk = &Call<C, M>;
        code.Thunk = reinterpret_cast<TMethodCode::AnyFunction>(thunk);
        std::memcpy(code.Member.data(), &member, sizeof member);
        return code;
    }

    template <class C, class M> static R Call(TObject *self, const TMethodCode &code, A... args) {
        M member;
        std::memcpy(&member, code.Member.data(), sizeof member);
        return (static_cast<C *>(self)->*member)(std::forward<A>(args)...);
    }

    TMethod method_;
};

/// The plain event: the object that raised it.
using TNotifyEvent = Method<void(TObject *Sender)>;

} // namespace platform
