#include "primitives/core/Heap.h"

#include <cstdlib>

namespace primitives {

void *PrimHeapAlloc(std::size_t size) {
    return std::malloc(size);
}

void PrimHeapFree(void *block) {
    std::free(block);
}

} // namespace primitives
