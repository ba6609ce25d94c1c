#include "graphics/session/GdiplusBase.h"

#include "platform/gdiplus/Session.h"

#include <new>

namespace graphics {

// Starting another session cannot make memory appear, and it would overwrite the token the
// program's own session ends with: an exhausted allocator is an allocation failure.
void *TGdiplusBase::operator new(std::size_t size) {
    if (void *memory = platform::GdipAlloc(size))
        return memory;
    throw std::bad_alloc();
}

void TGdiplusBase::operator delete(void *memory) noexcept {
    platform::GdipFree(memory);
}

} // namespace graphics
