#include "primitives/core/CpuType.h"

extern "C" std::int32_t ippGetCpuType() {
    return 0;
}
