// The root class of the class library, with creation and freeing in two phases.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

class TClass;

/// Put first in the body of every described class: names its parent (`inherited`) and answers
/// its class description; define StaticClass with PLATFORM_DESCRIBE in the class's source file.
#define PLATFORM_CLASS(ParentClass)                                                                \
public:                                                                                            \
    using inherited = ParentClass;                                                                 \
    static const ::platform::TClass &StaticClass();                                                \
    const ::platform::TClass &ClassType() const override {                                         \
        return StaticClass();                                                                      \
    }

/// Root of every class of the class library. Objects are made with Create<T> and ended with Free,
/// so that AfterConstruction and BeforeDestruction run with full virtual dispatch.
class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

    /// The description of TObject itself.
    static const TClass &StaticClass();
    /// The description of the object's own class.
    virtual const TClass &ClassType() const { return StaticClass(); }
    /// The name of the object's class.
    const std::string &ClassName() const;
    /// True when the object's class or an ancestor has that name (ASCII case-insensitive).
    bool InheritsFrom(std::string_view className) const;
    /// True when the object's class is `cls` or derives from it.
    bool InheritsFrom(const TClass &cls) const;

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
