#pragma once

#include <utility>

namespace platform {

/// Root of every class of the class library. Objects are made with Create<T> and ended with Free,
/// so that AfterConstruction and BeforeDestruction run with full virtual dispatch.
class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

    /// Runs once the most derived constructor has finished.
    virtual void AfterConstruction() {}
    /// Runs before the destructors, while the object is still whole.
    virtual void BeforeDestruction() {}
};

/// Constructs a T, then runs its AfterConstruction; a failure there deletes the object again.
template <class T, class... Args> T *Create(Args &&...args) {
    T *object = new T(std::forward<Args>(args)...);
    try {
        object->AfterConstruction();
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

/// Runs BeforeDestruction, then deletes; does nothing for null.
void Free(TObject *object);

/// Clears the pointer first, then frees what it pointed to.
template <class T> void FreeAndNil(T *&object) {
    T *old = object;
    object = nullptr;
    Free(old);
}

} // namespace platform
