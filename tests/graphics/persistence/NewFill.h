// A fill owned by a test.
#pragma once

#include "graphics/fill/GDIPFill.h"

#include <memory>

namespace graphics::test {

struct FillDeleter {
    void operator()(TGDIPFill *f) const { platform::Free(f); }
};
/// A fill freed with the test's scope.
using FillPtr = std::unique_ptr<TGDIPFill, FillDeleter>;
/// A new fill with its settings as created.
inline FillPtr NewFill() {
    return FillPtr(platform::Create<TGDIPFill>());
}

} // namespace graphics::test
