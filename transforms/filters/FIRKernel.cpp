#include "transforms/filters/FIRKernel.h"

#include "transforms/fft/Lanes.h"

namespace filters {

SV_VECTOR_DISPATCH void FIRDirect(const double *taps, std::int64_t len, const double *window,
                                  double *y, std::int64_t count) {
    using V = fft::Lanes<double>::V;
    std::int64_t k = 0;
    for (; k + 4 <= count; k += 4) {
        V acc = {0.0, 0.0, 0.0, 0.0};
        for (std::int64_t j = 0; j < len; ++j)
            acc += V{taps[j], taps[j], taps[j], taps[j]} * fft::Load(window + k + j);
        fft::Store(y + k, acc);
    }
    for (; k < count; ++k)
        y[k] = FIRDot(taps, len, window + k);
}

} // namespace filters
