// Sets of enumeration values, as published properties and forms hold them.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

/// A set of up to 64 values of an enumeration, as the published set properties hold it.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items)
            Include(e);
    }
    /// The set whose bit n stands for the value n.
    static constexpr TSet FromBits(uint64_t bits) {
        TSet s;
        s.bits_ = bits;
        return s;
    }

    constexpr uint64_t Bits() const { return bits_; }
    constexpr bool Contains(E e) const { return (bits_ >> Bit(e)) & 1; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr void Include(E e) { bits_ |= uint64_t(1) << Bit(e); }
    constexpr void Exclude(E e) { bits_ &= ~(uint64_t(1) << Bit(e)); }

    constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
    constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
    constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
    constexpr bool operator==(const TSet &) const = default;

private:
    static constexpr unsigned Bit(E e) { return unsigned(e) & 63; }
    uint64_t bits_ = 0;
};

} // namespace platform
