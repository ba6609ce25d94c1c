#include "resize/VectorSupport.h"

namespace resize {

namespace {

bool g_use = true;

} // namespace

bool ResizeVectorsAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available && g_use;
}

void UseResizeVectors(bool use) {
    g_use = use;
}

} // namespace resize
