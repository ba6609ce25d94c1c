#pragma once

// The FFT resources of one convolution or correlation call: a spec built with the inverse
// scaled by 1/M, and one aligned block holding the working arrays followed by the spec's work
// area. Everything is released when the scratch goes out of scope.

#include "primitives/core/Aligned.h"
#include "transforms/FFT.h"

#include <cstdint>
#include <limits>

namespace filters {

/// Smallest order whose power of two reaches length, and at least minOrder; may exceed 30.
inline int OrderAtLeast(std::int64_t length, int minOrder) {
    int order = minOrder;
    while ((std::int64_t{1} << order) < length)
        ++order;
    return order;
}

template <bool Complex> class FFTScratch {
public:
    FFTScratch() = default;
    FFTScratch(const FFTScratch &) = delete;
    FFTScratch &operator=(const FFTScratch &) = delete;
    ~FFTScratch() {
        primitives::PrimAlignedFree(block_);
        if (spec != nullptr)
            (Complex ? ippsFFTFree_C_64fc : ippsFFTFree_R_64f)(spec);
    }

    /// Builds the spec of the order and a block of arrayDoubles doubles plus the work area.
    PrimitiveStatus Init(int order, std::int64_t arrayDoubles) {
        if (order > 30)
            return kPrimFftOrderErr;
        if (PrimitiveStatus s =
                (Complex ? ippsFFTInitAlloc_C_64fc : ippsFFTInitAlloc_R_64f)(&spec, order, 2, 0);
            s != kPrimOk)
            return s;
        std::int32_t workBytes = 0;
        if (PrimitiveStatus s = (Complex ? FFTWorkSizeComplex : FFTWorkSizeReal)(spec, &workBytes);
            s != kPrimOk)
            return s;
        const std::int64_t bytes = arrayDoubles * std::int64_t(sizeof(double)) + workBytes;
        if (bytes > std::numeric_limits<std::int32_t>::max())
            return kPrimNoMemory;
        block_ = primitives::PrimAlignedAlloc_8u(std::int32_t(bytes));
        if (block_ == nullptr)
            return kPrimNoMemory;
        arrays = reinterpret_cast<double *>(block_);
        work = workBytes > 0 ? block_ + arrayDoubles * std::int64_t(sizeof(double)) : nullptr;
        return kPrimOk;
    }

    FFTSpec *spec = nullptr;
    double *arrays = nullptr;
    std::uint8_t *work = nullptr;

private:
    std::uint8_t *block_ = nullptr;
};

} // namespace filters
