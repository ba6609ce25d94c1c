#pragma once

// Slot rows bound by the library loader itself, and the one name without an own routine:
// X(binder, lookup, name, own routine).

#include "binders/SlotTypes.h"
#include "primitives/core/CpuType.h"

// No caller fixes the arguments of this entry; its slot is only ever filled by a library.
inline constexpr NoOwnRoutine<void()> kNoSvdRoutine{};

#define SV_CORE_ROWS(X)                                                                            \
    X(loader, Core, ippGetCpuType, ippGetCpuType)                                                  \
    X(vector, Image, ippsSVD_64f_D2L, kNoSvdRoutine)
