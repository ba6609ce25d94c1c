#include "resize/VectorSupport.h"

namespace resize {

namespace {

ResizeVectorWidth g_limit = ResizeVectorWidth::kEight;

ResizeVectorWidth processorWidth() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl"))
        return ResizeVectorWidth::kEight;
    return __builtin_cpu_supports("avx2") ? ResizeVectorWidth::kFour : ResizeVectorWidth::kNone;
}

} // namespace

ResizeVectorWidth ResizeVectors() {
    static const ResizeVectorWidth available = processorWidth();
    return static_cast<int>(available) < static_cast<int>(g_limit) ? available : g_limit;
}

bool ResizeVectorsAvailable() {
    return ResizeVectors() != ResizeVectorWidth::kNone;
}

bool ResizeByteShufflesAvailable() {
    static const bool vbmi = __builtin_cpu_supports("avx512vbmi");
    return vbmi && ResizeVectors() == ResizeVectorWidth::kEight;
}

void LimitResizeVectors(ResizeVectorWidth widest) {
    g_limit = widest;
}

} // namespace resize
