#pragma once

// An owning pointer for class-library objects in tests: it ends its object with Free, so
// BeforeDestruction runs as it does in the product.

#include "platform/rtl/Object.h"

#include <memory>
#include <utility>

/// Ends a class-library object with Free.
struct FreeObject {
    void operator()(platform::TObject *object) const { platform::Free(object); }
};

/// Owns a class-library object made with platform::Create and frees it at the end of its scope.
template <class T> using Owned = std::unique_ptr<T, FreeObject>;

/// Makes a T with platform::Create(arguments...) and owns it.
template <class T, class... Arguments> Owned<T> MakeOwned(Arguments &&...arguments) {
    return Owned<T>(platform::Create<T>(std::forward<Arguments>(arguments)...));
}
