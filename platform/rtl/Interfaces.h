// Reference-counted interfaces, the interfaced object and the Ref smart pointer.
#pragma once

#include "platform/rtl/Object.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

/// Root of every reference-counted interface. Interfaces derive from it virtually, so an object
/// that implements several of them keeps one count.
class IInterface {
public:
    virtual ~IInterface() = default;
    /// Adds a reference; returns the new count.
    virtual int32_t _AddRef() = 0;
    /// Drops a reference, freeing the object with the last one; returns the new count.
    virtual int32_t _Release() = 0;
};

/// Object with an atomic reference count that frees itself when the last reference goes.
/// Made with Create<T>, it holds one count until AfterConstruction, so a reference taken and
/// dropped inside a constructor cannot free it early.
class TInterfacedObject : public TObject, public virtual IInterface {
public:
    int32_t _AddRef() override { return refCount_.fetch_add(1, std::memory_order_relaxed) + 1; }
    int32_t _Release() override {
        const int32_t count = refCount_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (count == 0)
            Free(this);
        return count;
    }
    void AfterConstruction() override { refCount_.fetch_sub(1, std::memory_order_release); }

    /// The current count (for tests and diagnostics).
    int32_t RefCount() const { return refCount_.load(std::memory_order_acquire); }

private:
    std::atomic<int32_t> refCount_{1};
};

/// Intrusive counted reference to an interface or interfaced object.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T *object) : ptr_(object) { AddRef(); }
    Ref(const Ref &other) : ptr_(other.ptr_) { AddRef(); }
    Ref(Ref &&other) noexcept : ptr_(other.ptr_) { other.ptr_ = nullptr; }
    template <class U>
    requires std::is_convertible_v<U *, T *> Ref(const Ref<U> &other) : ptr_(other.get()) {
        AddRef();
    }
    ~Ref() { Release(); }

    Ref &operator=(Ref other) noexcept {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    /// The referenced object, or null.
    T *get() const { return ptr_; }
    T *operator->() const { return ptr_; }
    T &operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    /// Drops the reference.
    void reset() { Ref().swap(*this); }
    void swap(Ref &other) noexcept { std::swap(ptr_, other.ptr_); }

    /// The same object seen through another interface, or null when it does not implement it.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U *>(ptr_)); }

    template <class U> bool operator==(const Ref<U> &other) const {
        return static_cast<const void *>(Identity(ptr_)) == Identity(other.get());
    }
    bool operator==(std::nullptr_t) const { return ptr_ == nullptr; }

private:
    template <class U> static const void *Identity(U *p) { return dynamic_cast<const void *>(p); }
    void AddRef() {
        if (ptr_)
            ptr_->_AddRef();
    }
    void Release() {
        if (ptr_)
            ptr_->_Release();
    }

    T *ptr_ = nullptr;
};

/// Makes a T with Create<T> and takes the first reference to it.
template <class T, class... Args> Ref<T> MakeRef(Args &&...args) {
    return Ref<T>(Create<T>(std::forward<Args>(args)...));
}

/// True when `object` implements U; sets `out` to it then.
template <class U, class T> bool Supports(const Ref<T> &object, Ref<U> &out) {
    out = object.template As<U>();
    return bool(out);
}

} // namespace platform
