#pragma once

// A recorder that stands in for one primitive slot and counts its calls.

#include <cstdint>
#include <type_traits>
#include <vector>

/// Swaps one primitive slot for a recorder that counts the calls, keeps the 32-bit integer
/// arguments of the last call and forwards to the routine it replaced; restores it on scope exit.
template <auto &Slot, class Fn = std::remove_reference_t<decltype(Slot)>> class SlotSpy;

template <auto &Slot, class R, class... Args> class SlotSpy<Slot, R (*)(Args...)> {
public:
    SlotSpy() {
        saved = Slot;
        Slot = &Record;
        calls = 0;
        ints.clear();
    }
    SlotSpy(const SlotSpy &) = delete;
    SlotSpy &operator=(const SlotSpy &) = delete;
    ~SlotSpy() { Slot = saved; }

    /// Calls since the spy was set.
    static inline int calls = 0;
    /// The 32-bit integer arguments of the last call, in order (counts, scale factors).
    static inline std::vector<std::int32_t> ints;

private:
    static R Record(Args... args) {
        ++calls;
        ints.clear();
        (Collect(args), ...);
        return saved(args...);
    }
    template <class A> static void Collect(A a) {
        if constexpr (std::is_same_v<A, std::int32_t>)
            ints.push_back(a);
    }
    static inline R (*saved)(Args...) = nullptr;
};
