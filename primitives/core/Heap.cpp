#include "primitives/core/Heap.h"

#include <cstdlib>

void *PrimHeapAlloc(std::size_t size) {
    return std::malloc(size);
}

void PrimHeapFree(void *block) {
    std::free(block);
}
