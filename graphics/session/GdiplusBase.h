// The common base of every drawing wrapper: instances take their memory from the drawing
// calls' own allocator.
#pragma once

#include "platform/rtl/Object.h"

#include <cstddef>

namespace graphics {

/// Base of the drawing wrappers; their memory comes zero-filled from GdipAlloc.
class TGdiplusBase : public platform::TObject {
public:
    /// Memory for one wrapper; throws std::bad_alloc when none is left.
    static void *operator new(std::size_t size);
    /// Gives a wrapper's memory back.
    static void operator delete(void *memory) noexcept;
};

} // namespace graphics
