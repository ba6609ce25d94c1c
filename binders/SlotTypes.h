#pragma once

// The building blocks of the slot table: how a slot is declared, and the markers for slots without
// an own routine.

#include <type_traits>

/// Marks a slot that has no own routine at all: it stays null unless a library provides it.
template <typename Signature> struct NoOwnRoutine {};

/// The pointer type of a slot, from its own routine (a function) or from the marker.
template <typename Own> struct SlotTypeOf { using type = std::add_pointer_t<Own>; };
template <typename Signature> struct SlotTypeOf<NoOwnRoutine<Signature>> {
    using type = Signature *;
};
/// A primitive slot: a routine pointer typed with the signature of the entry point it is named
/// after.
template <typename Own> using PrimitiveSlot = typename SlotTypeOf<std::remove_cvref_t<Own>>::type;
