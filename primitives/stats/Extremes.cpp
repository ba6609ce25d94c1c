#include "primitives/stats/Statistics.h"

#include "primitives/core/Checks.h"

#include <functional>

using namespace primitives;

namespace {

// First occurrence of the extreme: only a strictly better element replaces the current one.
template <typename Better>
PrimitiveStatus FindExtreme(const double *src, std::int32_t len, double *value, std::int32_t *index,
                            Better better) {
    const PrimitiveStatus status = CheckVectorArgs(len, src, value);
    if (status != kPrimOk) {
        return status;
    }
    std::int32_t at = 0;
    for (std::int32_t i = 1; i < len; ++i) {
        if (better(src[i], src[at])) {
            at = i;
        }
    }
    *value = src[at];
    if (index != nullptr) {
        *index = at;
    }
    return kPrimOk;
}

} // namespace

PrimitiveStatus ippsMin_64f(const double *src, std::int32_t len, double *min) {
    return FindExtreme(src, len, min, nullptr, std::less<>());
}

PrimitiveStatus ippsMax_64f(const double *src, std::int32_t len, double *max) {
    return FindExtreme(src, len, max, nullptr, std::greater<>());
}

PrimitiveStatus ippsMinIndx_64f(const double *src, std::int32_t len, double *min,
                                std::int32_t *index) {
    return FindExtreme(src, len, min, index, std::less<>());
}

PrimitiveStatus ippsMaxIndx_64f(const double *src, std::int32_t len, double *max,
                                std::int32_t *index) {
    return FindExtreme(src, len, max, index, std::greater<>());
}
