#include "primitives/core/Aligned.h"

#include "primitives/core/Heap.h"

#include <cstring>
#include <limits>

namespace primitives {

namespace {

// The heap block's own address sits in the 8 bytes just before the aligned address.
constexpr std::int64_t kBackPointerBytes = sizeof(void *);
constexpr std::int64_t kOverhead = kBackPointerBytes + kPrimAlignment;

void *allocateAligned(std::int64_t count, std::int64_t elementBytes) {
    if (count <= 0)
        return nullptr;
    const std::int64_t bytes = count * elementBytes;
    if (bytes > std::numeric_limits<std::int32_t>::max() - kOverhead)
        return nullptr;
    auto *raw =
        static_cast<std::uint8_t *>(PrimHeapAlloc(static_cast<std::size_t>(bytes + kOverhead)));
    if (!raw)
        return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(raw) + kBackPointerBytes;
    const std::uintptr_t aligned =
        (first + kPrimAlignment - 1) & ~(std::uintptr_t{kPrimAlignment} - 1);
    auto *block = raw + (aligned - reinterpret_cast<std::uintptr_t>(raw));
    std::memcpy(block - kBackPointerBytes, &raw, sizeof raw);
    return block;
}

} // namespace

std::uint8_t *PrimAlignedAlloc_8u(std::int32_t n) {
    return static_cast<std::uint8_t *>(allocateAligned(n, 1));
}

double *PrimAlignedAlloc_64f(std::int32_t n) {
    return static_cast<double *>(allocateAligned(n, sizeof(double)));
}

TOWRealComplex *PrimAlignedAlloc_64fc(std::int32_t n) {
    return static_cast<TOWRealComplex *>(allocateAligned(n, sizeof(TOWRealComplex)));
}

void PrimAlignedFree(void *block) {
    if (!block)
        return;
    void *raw = nullptr;
    std::memcpy(&raw, static_cast<std::uint8_t *>(block) - kBackPointerBytes, sizeof raw);
    PrimHeapFree(raw);
}

} // namespace primitives
