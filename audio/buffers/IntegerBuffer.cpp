#include "audio/buffers/IntegerBuffer.h"

#include "binders/Slots.h"
#include "primitives/integer/Integer.h"

#include <algorithm>

namespace audio {

namespace {

// Remainder that cannot trap: by 0 the element stays, by -1 it is 0 (also for -2^31).
std::int32_t Remainder(std::int32_t a, std::int32_t d) {
    if (d == 0)
        return a;
    if (d == -1)
        return 0;
    return a % d;
}

} // namespace

void TSLIntegerBuffer::CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest,
                              std::int32_t DestIndex, std::int32_t Count) {
    if (!dynamic_cast<TSLIntegerBuffer *>(Dest.get()))
        return TSLGenericBuffer::CopyTo(SrcIndex, Dest, DestIndex, Count);
    CopyUnits(SrcIndex, *Dest, DestIndex, Count, sizeof(std::int32_t),
              [](const std::uint8_t *src, std::uint8_t *dst, std::int32_t n, bool overlapping) {
                  (overlapping ? slots::misc::ippsMove_8u : slots::vector::ippsCopy_8u)(
                      src, dst, n * std::int32_t(sizeof(std::int32_t)));
              });
}

template <class Op> void TSLIntegerBuffer::Pairwise(const Ref<ISLIntegerBuffer> &Right, Op op) {
    const std::int32_t n = Common(*Right);
    HeldRead<std::int32_t> right(*Right);
    std::int32_t *data = Modify();
    for (std::int32_t i = 0; i < n; ++i)
        data[i] = op(data[i], right.get()[i]);
}

void TSLIntegerBuffer::Bitwise(const Ref<ISLIntegerBuffer> &Right,
                               std::int32_t (*op)(const std::uint32_t *, std::uint32_t *,
                                                  std::int32_t)) {
    const std::int32_t n = Common(*Right);
    HeldRead<std::uint32_t> right(*Right);
    op(right.get(), reinterpret_cast<std::uint32_t *>(Modify()), n);
}

void TSLIntegerBuffer::Scaled(const Ref<ISLIntegerBuffer> &Right,
                              std::int32_t (*op)(const std::int32_t *, std::int32_t *, std::int32_t,
                                                 std::int32_t)) {
    const std::int32_t n = Common(*Right);
    HeldRead<std::int32_t> right(*Right);
    op(right.get(), Modify(), n, 0);
}

void TSLIntegerBuffer::Add(const Ref<ISLIntegerBuffer> &Right) {
    Scaled(Right, slots::vector::ippsAdd_32s_ISfs);
}
void TSLIntegerBuffer::Subtract(const Ref<ISLIntegerBuffer> &Right) {
    Scaled(Right, slots::vector::ippsSub_32s_ISfs);
}
void TSLIntegerBuffer::Multiply(const Ref<ISLIntegerBuffer> &Right) {
    Scaled(Right, slots::vector::ippsMul_32s_ISfs);
}
void TSLIntegerBuffer::Divide(const Ref<ISLIntegerBuffer> &Right) {
    Scaled(Right, slots::vector::ippsDiv_32s_ISfs);
}

void TSLIntegerBuffer::ModBuffer(const Ref<ISLIntegerBuffer> &Right) {
    Pairwise(Right, Remainder);
}

void TSLIntegerBuffer::AndBuffer(const Ref<ISLIntegerBuffer> &Right) {
    Bitwise(Right, slots::vector::ippsAnd_32u_I);
}
void TSLIntegerBuffer::OrBuffer(const Ref<ISLIntegerBuffer> &Right) {
    Bitwise(Right, slots::vector::ippsOr_32u_I);
}
void TSLIntegerBuffer::XorBuffer(const Ref<ISLIntegerBuffer> &Right) {
    Bitwise(Right, slots::vector::ippsXor_32u_I);
}

// Shift counts keep their low five bits (the hardware's rule); shifts run on unsigned values.
void TSLIntegerBuffer::LShift(const Ref<ISLIntegerBuffer> &Right) {
    Pairwise(Right, [](std::int32_t a, std::int32_t s) {
        return std::int32_t(std::uint32_t(a) << (std::uint32_t(s) & 31));
    });
}

void TSLIntegerBuffer::RShift(const Ref<ISLIntegerBuffer> &Right) {
    Pairwise(Right, [](std::int32_t a, std::int32_t s) {
        return std::int32_t(std::uint32_t(a) >> (std::uint32_t(s) & 31));
    });
}

void TSLIntegerBuffer::SetValue(std::int32_t AValue) {
    slots::vector::ippsSet_32s(AValue, Write(), N());
}

void TSLIntegerBuffer::AddValue(std::int32_t AValue) {
    if (AValue != 0)
        slots::vector::ippsAddC_32s_ISfs(AValue, Modify(), N(), 0);
}

void TSLIntegerBuffer::SubtractValue(std::int32_t AValue) {
    slots::vector::ippsSubC_32s_ISfs(AValue, Modify(), N(), 0);
}

void TSLIntegerBuffer::MultiplyValue(std::int32_t AValue) {
    if (AValue != 1)
        slots::vector::ippsMulC_32s_ISfs(AValue, Modify(), N(), 0);
}

void TSLIntegerBuffer::DivideValue(std::int32_t AValue) {
    if (AValue == 0 || AValue == 1)
        return;
    if (DataContainer()->SingleOwner()) {
        primitives::DivideIntArrayInPlace(AValue, Modify(), N(), 0);
        return;
    }
    // Shared: the copy keeps the old store while this buffer writes into a fresh one.
    Ref<TSLIntegerBuffer> source = CreateCopy(this);
    primitives::DivideIntArrayTo(source->Read(), AValue, Write(), 0, N());
}

void TSLIntegerBuffer::ModValue(std::int32_t AValue) {
    std::int32_t *data = Modify();
    for (std::int32_t i = 0; i < N(); ++i)
        data[i] = Remainder(data[i], AValue);
}

void TSLIntegerBuffer::AndValue(std::int32_t AValue) {
    if (AValue != -1)
        slots::vector::ippsAndC_32u_I(std::uint32_t(AValue),
                                      reinterpret_cast<std::uint32_t *>(Modify()), N());
}

void TSLIntegerBuffer::OrValue(std::int32_t AValue) {
    if (AValue != 0)
        slots::vector::ippsOrC_32u_I(std::uint32_t(AValue),
                                     reinterpret_cast<std::uint32_t *>(Modify()), N());
}

void TSLIntegerBuffer::XorValue(std::int32_t AValue) {
    if (AValue != 0)
        slots::vector::ippsXorC_32u_I(std::uint32_t(AValue),
                                      reinterpret_cast<std::uint32_t *>(Modify()), N());
}

void TSLIntegerBuffer::LShiftValue(std::int32_t AValue) {
    if (AValue != 0)
        slots::vector::ippsLShiftC_32s_I(AValue, Modify(), N());
}

void TSLIntegerBuffer::RShiftValue(std::int32_t AValue) {
    if (AValue != 0)
        slots::vector::ippsRShiftC_32s_I(AValue, Modify(), N());
}

void TSLIntegerBuffer::Zero() {
    slots::vector::ippsZero_16s(reinterpret_cast<std::int16_t *>(Write()), 2 * N());
}

std::int32_t TSLIntegerBuffer::Dot(const Ref<ISLIntegerBuffer> &Right) {
    std::int32_t result = 0;
    HeldRead<std::int32_t> right(*Right);
    slots::vector::ippsDotProd_32s_Sfs(right.get(), Read(), Common(*Right), &result, 0);
    return result;
}

std::int32_t TSLIntegerBuffer::GetMinValue() {
    const std::int32_t *data = Read();
    return N() == 0 ? 0 : *std::min_element(data, data + N());
}

std::int32_t TSLIntegerBuffer::GetMaxValue() {
    const std::int32_t *data = Read();
    return N() == 0 ? 0 : *std::max_element(data, data + N());
}

} // namespace audio
