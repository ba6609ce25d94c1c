#pragma once

// Reading a spec's tables and scaling as the engine needs them.

#include "transforms/FFT.h"
#include "transforms/fft/Engine.h"

#include <type_traits>

namespace fft {

/// The engine's view of a spec serving complex order m.
template <typename Spec> auto TablesOf(const Spec &spec, int m) {
    using T = std::remove_pointer_t<decltype(spec.twiddles)>;
    Tables<T> t;
    t.order = m;
    t.middleReversal = spec.bitReversal;
    t.radix = spec.twiddles;
    t.planar = spec.twiddles + PlanarTableOffset<T>(m);
    if constexpr (Plan<T>::kPlanar)
        t.radix8 = spec.twiddles + PlanarRadix8TableOffset(m);
    t.blocked = spec.blockedTwiddles;
    for (int lv = 0; lv < 3; ++lv)
        t.matrix[lv] = spec.levelMatrix[lv];
    return t;
}

template <typename Spec> auto ScalingOf(const Spec &spec, bool inverse) {
    using T = std::remove_pointer_t<decltype(spec.twiddles)>;
    return Scaling<T>{(inverse ? spec.scaleInverse : spec.scaleForward) == 1, T(spec.scale)};
}

/// The checks every transform entry makes first: spec, its kind, source and destination.
template <typename Spec, typename Src, typename Dst>
PrimitiveStatus CheckEntry(const Spec *spec, std::int32_t kind, const Src *src, const Dst *dst) {
    if (spec == nullptr)
        return kPrimNullPtr;
    if (spec->kind != kind)
        return kPrimContextMismatch;
    if (src == nullptr || dst == nullptr)
        return kPrimNullPtr;
    return kPrimOk;
}

} // namespace fft
