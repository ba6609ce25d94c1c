#pragma once

// Building and releasing the tables of FFT specs (both precisions).

#include "primitives/core/Status.h"

#include <cstdint>

struct FFTSpec;
struct FFTSpecFloat;

namespace fft {

/// Allocates and zero-fills a spec record, sets kind, order, hint and the scaling of the flag.
/// Statuses: -9 (no memory), -16 (unknown flag, nothing left allocated).
PrimitiveStatus NewSpec(FFTSpec **spec, std::int32_t kind, std::int32_t order, std::int32_t flag,
                        std::int32_t hint);
PrimitiveStatus NewSpec(FFTSpecFloat **spec, std::int32_t kind, std::int32_t order,
                        std::int32_t flag, std::int32_t hint);

/// Builds every table of a spec of order above 3; -9 when an allocation fails.
PrimitiveStatus BuildTables(FFTSpec *spec);
PrimitiveStatus BuildTables(FFTSpecFloat *spec);

/// Releases the tables and the record of an owned spec (marks it released either way).
void ReleaseSpec(FFTSpec *spec);
void ReleaseSpec(FFTSpecFloat *spec);

/// The shared body of the init routines: checks, record, tables; the out pointer is written only
/// on success.
template <typename Spec>
PrimitiveStatus InitSpec(Spec **out, std::int32_t kind, std::int32_t order, std::int32_t flag,
                         std::int32_t hint) {
    if (out == nullptr)
        return kPrimNullPtr;
    if (order < 0 || order > 30)
        return kPrimFftOrderErr;
    Spec *spec = nullptr;
    if (const PrimitiveStatus status = NewSpec(&spec, kind, order, flag, hint); status != kPrimOk)
        return status;
    if (order > 3) {
        if (const PrimitiveStatus status = BuildTables(spec); status != kPrimOk) {
            ReleaseSpec(spec);
            return status;
        }
    }
    *out = spec;
    return kPrimOk;
}

/// The shared body of the free routines.
template <typename Spec> PrimitiveStatus FreeSpec(Spec *spec, std::int32_t kind) {
    if (spec == nullptr)
        return kPrimNullPtr;
    if (spec->kind != kind)
        return kPrimContextMismatch;
    ReleaseSpec(spec);
    return kPrimOk;
}

} // namespace fft
