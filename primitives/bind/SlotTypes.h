#pragma once

#include "primitives/core/Status.h"

#include <type_traits>

/// Marks a slot whose own routine has not landed yet: its own routine returns kPrimNotBuilt.
template <typename Signature> struct NotBuilt;
template <typename... Args> struct NotBuilt<PrimitiveStatus(Args...)> {
    /// The stand-in own routine.
    static PrimitiveStatus Run(Args...) { return kPrimNotBuilt; }
};

/// Marks a slot that has no own routine at all: it stays null unless a library provides it.
template <typename Signature> struct NoOwnRoutine {};

/// The pointer type of a slot, from its own routine (a function) or from one of the markers.
template <typename Own> struct SlotTypeOf { using type = std::add_pointer_t<Own>; };
template <typename Signature> struct SlotTypeOf<NotBuilt<Signature>> { using type = Signature *; };
template <typename Signature> struct SlotTypeOf<NoOwnRoutine<Signature>> {
    using type = Signature *;
};
template <typename Own> using SlotType = typename SlotTypeOf<std::remove_cvref_t<Own>>::type;
