#include "audio/buffers/AudioBuffer.h"

#include "audio/buffers/ChannelPairs.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "audio/samples/SampleAccess.h"
#include "binders/Slots.h"
#include "primitives/integer/Integer.h"

#include <vector>

namespace audio {

namespace {

using I16 = std::int16_t;
using I32 = std::int32_t;
using U8 = std::uint8_t;

I16 *As16(U8 *p) {
    return reinterpret_cast<I16 *>(p);
}
const I16 *As16(const U8 *p) {
    return reinterpret_cast<const I16 *>(p);
}
namespace si = slots::integer;

I32 *As32(U8 *p) {
    return reinterpret_cast<I32 *>(p);
}
const I32 *As32(const U8 *p) {
    return reinterpret_cast<const I32 *>(p);
}

/// x := x op c over n contiguous samples of one width.
void ConstantInPlace(std::uint32_t bits, SampleOp op, I32 c, U8 *data, I32 n) {
    const U8 c8 = U8(c);
    const I16 c16 = I16(c);
    switch (bits) {
    case 8:
        op == SampleOp::Add        ? si::ippsAddC_8u_ISfs(c8, data, n, 0)
        : op == SampleOp::Subtract ? si::ippsSubC_8u_ISfs(c8, data, n, 0)
        : op == SampleOp::Multiply ? si::ippsMulC_8u_ISfs(c8, data, n, 0)
                                   : si::ippsDivC_8u_Sfs(data, c8, data, n, 0);
        break;
    case 16:
        op == SampleOp::Add        ? si::ippsAddC_16s_ISfs(c16, As16(data), n, 0)
        : op == SampleOp::Subtract ? si::ippsSubC_16s_ISfs(c16, As16(data), n, 0)
        : op == SampleOp::Multiply ? si::ippsMulC_16s_ISfs(c16, As16(data), n, 0)
                                   : si::ippsDivC_16s_ISfs(c16, As16(data), n, 0);
        break;
    case 24:
        ColumnOpConstant(24, op, c, data, 3, n);
        break;
    case 32:
        if (op == SampleOp::Divide)
            primitives::DivideIntArrayInPlace(c, As32(data), n, 0);
        else
            (op == SampleOp::Add        ? slots::vector::ippsAddC_32s_ISfs
             : op == SampleOp::Subtract ? slots::vector::ippsSubC_32s_ISfs
                                        : slots::vector::ippsMulC_32s_ISfs)(c, As32(data), n, 0);
        break;
    }
}

/// d := s op c over n contiguous samples of one width.
void ConstantInto(std::uint32_t bits, SampleOp op, I32 c, const U8 *src, U8 *dst, I32 n) {
    const U8 c8 = U8(c);
    const I16 c16 = I16(c);
    switch (bits) {
    case 8:
        (op == SampleOp::Add        ? si::ippsAddC_8u_Sfs
         : op == SampleOp::Subtract ? si::ippsSubC_8u_Sfs
         : op == SampleOp::Multiply ? si::ippsMulC_8u_Sfs
                                    : si::ippsDivC_8u_Sfs)(src, c8, dst, n, 0);
        break;
    case 16:
        (op == SampleOp::Add        ? si::ippsAddC_16s_Sfs
         : op == SampleOp::Subtract ? si::ippsSubC_16s_Sfs
         : op == SampleOp::Multiply ? si::ippsMulC_16s_Sfs
                                    : si::ippsDivC_16s_Sfs)(As16(src), c16, As16(dst), n, 0);
        break;
    case 24:
        ColumnOpConstantTo(24, op, c, src, dst, 3, n);
        break;
    case 32:
        if (op == SampleOp::Divide)
            primitives::DivideIntArrayTo(As32(src), c, As32(dst), 0, n);
        else
            (op == SampleOp::Add ? slots::vector::ippsAddC_32s_Sfs
             : op == SampleOp::Subtract
                 ? slots::vector::ippsSubC_32s_Sfs
                 : slots::vector::ippsMulC_32s_Sfs)(As32(src), c, As32(dst), n, 0);
        break;
    }
}

/// x := x op c over one channel's column (region width 1, height n).
void ChannelInPlace(std::uint32_t bits, SampleOp op, I32 c, U8 *column, I32 step, I32 n) {
    if (bits == 8)
        (op == SampleOp::Add        ? si::ippiAddC_8u_C1IRSfs
         : op == SampleOp::Subtract ? si::ippiSubC_8u_C1IRSfs
         : op == SampleOp::Multiply ? si::ippiMulC_8u_C1IRSfs
                                    : si::ippiDivC_8u_C1IRSfs)(U8(c), column, step, 1, n, 0);
    else if (bits == 16)
        (op == SampleOp::Add        ? si::ippiAddC_16s_C1IRSfs
         : op == SampleOp::Subtract ? si::ippiSubC_16s_C1IRSfs
         : op == SampleOp::Multiply
             ? si::ippiMulC_16s_C1IRSfs
             : si::ippiDivC_16s_C1IRSfs)(I16(c), As16(column), step, 1, n, 0);
    else
        ColumnOpConstant(bits, op, c, column, step, n);
}

/// One column := value (8 and 16 bits: the low bits).
void FillColumn(std::uint32_t bits, I32 value, U8 *column, I32 step, I32 n) {
    switch (bits) {
    case 8:
        slots::integer::ippiSet_8u_C1R(U8(value), column, step, 1, n);
        break;
    case 16:
        slots::integer::ippiSet_16s_C1R(I16(value), As16(column), step, 1, n);
        break;
    case 24:
        FillColumn24(column, step, n, value);
        break;
    case 32:
        slots::integer::ippiSet_32s_C1R(value, As32(column), step, 1, n);
        break;
    }
}

/// Copies one column between buffers of the same width.
void CopyColumn(std::uint32_t bits, const U8 *src, I32 srcStep, U8 *dst, I32 dstStep, I32 n) {
    switch (bits) {
    case 8:
        slots::integer::ippiCopy_8u_C1R(src, srcStep, dst, dstStep, 1, n);
        break;
    case 16:
        slots::integer::ippiCopy_16s_C1R(As16(src), srcStep, As16(dst), dstStep, 1, n);
        break;
    case 24:
        CopyColumn24(src, srcStep, dst, dstStep, n);
        break;
    case 32:
        slots::vector::ippiCopy_32s_C1R(As32(src), srcStep, As32(dst), dstStep, 1, n);
        break;
    }
}

/// dst := dst op src over one column of 16-bit samples.
void Column16(SampleOp op, const U8 *src, I32 srcStep, U8 *dst, I32 dstStep, I32 n) {
    (op == SampleOp::Add        ? si::ippiAdd_16s_C1IRSfs
     : op == SampleOp::Subtract ? si::ippiSub_16s_C1IRSfs
     : op == SampleOp::Multiply
         ? si::ippiMul_16s_C1IRSfs
         : si::ippiDiv_16s_C1IRSfs)(As16(src), srcStep, As16(dst), dstStep, 1, n, 0);
}

} // namespace

bool TALAudioBuffer::DivisorIsZero(SampleOp op, std::int32_t AValue) const {
    if (op != SampleOp::Divide)
        return false;
    const std::int64_t inWidth = FSampleBitWidth == 8    ? AValue & 0xFF
                                 : FSampleBitWidth == 16 ? std::int16_t(AValue)
                                                         : AValue;
    return inWidth == 0;
}

void TALAudioBuffer::AllSamples(SampleOp op, std::int32_t AValue) {
    // A division the kernels would reject would leave fresh storage undefined: do nothing.
    if (DivisorIsZero(op, AValue))
        return;
    const std::int32_t n = SampleCount();
    if (DataContainer()->SingleOwner()) {
        ConstantInPlace(FSampleBitWidth, op, AValue, Modify(), n);
        return;
    }
    // Shared: compute from the old samples straight into storage of its own.
    Ref<TALAudioBuffer> old = CreateEx(*this);
    ConstantInto(FSampleBitWidth, op, AValue, old->Read(), Write(), n);
}

void TALAudioBuffer::AddValue(std::int32_t AValue) {
    AllSamples(SampleOp::Add, AValue);
}
void TALAudioBuffer::SubtractValue(std::int32_t AValue) {
    AllSamples(SampleOp::Subtract, AValue);
}
void TALAudioBuffer::MultiplyValue(std::int32_t AValue) {
    AllSamples(SampleOp::Multiply, AValue);
}
void TALAudioBuffer::DivideValue(std::int32_t AValue) {
    AllSamples(SampleOp::Divide, AValue);
}

void TALAudioBuffer::OneChannel(SampleOp op, std::uint32_t AChannel, std::int32_t AValue) {
    CheckChannel(AChannel);
    if (DivisorIsZero(op, AValue))
        return;
    // The modifying entry: the other channels keep their samples.
    ChannelInPlace(FSampleBitWidth, op, AValue, Modify() + AChannel * BytesPerSample(),
                   std::int32_t(FDataStep), std::int32_t(GetSize()));
}

void TALAudioBuffer::AddChannelValue(std::uint32_t AChannel, std::int32_t AValue) {
    OneChannel(SampleOp::Add, AChannel, AValue);
}
void TALAudioBuffer::SubtractChannelValue(std::uint32_t AChannel, std::int32_t AValue) {
    OneChannel(SampleOp::Subtract, AChannel, AValue);
}
void TALAudioBuffer::MultiplyChannelValue(std::uint32_t AChannel, std::int32_t AValue) {
    OneChannel(SampleOp::Multiply, AChannel, AValue);
}
void TALAudioBuffer::DivideChannelValue(std::uint32_t AChannel, std::int32_t AValue) {
    OneChannel(SampleOp::Divide, AChannel, AValue);
}

void TALAudioBuffer::SetValue(std::int32_t AValue) {
    const std::int32_t n = SampleCount();
    switch (FSampleBitWidth) {
    case 8:
        slots::vector::ippsSet_8u(U8(AValue + kZeroLevel8), Write(), n);
        break;
    case 16:
        slots::integer::ippsSet_16s(I16(AValue), As16(Write()), n);
        break;
    case 24:
        Fill24(Write(), n, AValue);
        break;
    case 32:
        slots::vector::ippsSet_32s(AValue, As32(Write()), n);
        break;
    }
}

void TALAudioBuffer::SetChannelValue(std::uint32_t AChannel, std::int32_t AValue) {
    CheckChannel(AChannel);
    FillColumn(FSampleBitWidth, AValue, Modify() + AChannel * BytesPerSample(),
               std::int32_t(FDataStep), std::int32_t(GetSize()));
}

void TALAudioBuffer::Zero() {
    const std::int32_t n = SampleCount();
    switch (FSampleBitWidth) {
    case 8:
        SetValue(0);
        break;
    case 16:
        slots::vector::ippsZero_16s(As16(Write()), n);
        break;
    case 24:
        Zero24(Write(), n);
        break;
    case 32:
        slots::vector::ippsZero_32s(As32(Write()), n);
        break;
    }
}

void TALAudioBuffer::Scale(double AFactor) {
    if (AFactor == 1.0)
        return;
    const std::int32_t n = SampleCount(), step = std::int32_t(BytesPerSample());
    if (DataContainer()->SingleOwner()) {
        ScaleColumn(FSampleBitWidth, AFactor, Modify(), step, n);
        return;
    }
    Ref<TALAudioBuffer> old = CreateEx(*this);
    ScaleColumnTo(FSampleBitWidth, AFactor, old->Read(), Write(), step, n);
}

void TALAudioBuffer::Arithmetic(TALAudioBuffer &Other, SampleOp op) {
    const std::int32_t n = std::int32_t(std::min(GetSize(), Other.GetSize()));
    HeldRead<U8> other(Other);
    U8 *data = Modify();
    ChannelPairs channels;
    if (Other.FChannels == 1)
        for (std::uint32_t c = 0; c < FChannels; ++c)
            channels.pairs.emplace_back(0, c);
    else
        channels = PairChannels(Other.FChannelMask, Other.FChannels, FChannelMask, FChannels);
    const std::uint32_t width = FSampleBitWidth, bytes = BytesPerSample();
    std::vector<U8> converted;
    for (const auto &[from, to] : channels.pairs) {
        const U8 *src = other.get() + from * Other.BytesPerSample();
        std::int32_t srcStep = std::int32_t(Other.FDataStep);
        if (Other.FSampleBitWidth != width) {
            // Bring the other column to this width first, so no sample is misread.
            converted.assign(std::size_t(n) * bytes, 0);
            ConvertSamples(src, Other.FSampleBitWidth, srcStep, converted.data(), width,
                           std::int32_t(bytes), n);
            src = converted.data();
            srcStep = std::int32_t(bytes);
        }
        U8 *dst = data + to * bytes;
        if (width == 16)
            Column16(op, src, srcStep, dst, std::int32_t(FDataStep), n);
        else
            ColumnOpColumn(width, op, dst, std::int32_t(FDataStep), src, srcStep, n);
    }
}

void TALAudioBuffer::Add(const Ref<IALAudioBuffer> &Other) {
    Arithmetic(*Other, SampleOp::Add);
}
void TALAudioBuffer::Subtract(const Ref<IALAudioBuffer> &Other) {
    Arithmetic(*Other, SampleOp::Subtract);
}
void TALAudioBuffer::Multiply(const Ref<IALAudioBuffer> &Other) {
    Arithmetic(*Other, SampleOp::Multiply);
}
void TALAudioBuffer::Divide(const Ref<IALAudioBuffer> &Other) {
    Arithmetic(*Other, SampleOp::Divide);
}

void TALAudioBuffer::CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest,
                            std::int32_t DestIndex, std::int32_t Count) {
    auto *dest = dynamic_cast<TALAudioBuffer *>(Dest.get());
    if (!dest)
        return TSLGenericBuffer::CopyTo(SrcIndex, Dest, DestIndex, Count);
    if (Count <= 0)
        return;
    if (SrcIndex < 0 || std::int64_t(SrcIndex) + Count > GetSize())
        RaiseRangeError("Index out of range = %u", SrcIndex);
    if (DestIndex < 0 || std::int64_t(DestIndex) + Count > dest->GetSize())
        RaiseRangeError("Index out of range = %u", DestIndex);
    HeldRead<U8> source(*this);
    const U8 *src = source.get() + std::size_t(SrcIndex) * FDataStep;
    U8 *dst = dest->Modify() + std::size_t(DestIndex) * dest->FDataStep;
    const auto dstStep = std::int32_t(dest->FDataStep), srcStep = std::int32_t(FDataStep);
    const std::uint32_t dstBytes = dest->BytesPerSample();
    const ChannelPairs channels =
        PairChannels(FChannelMask, FChannels, dest->FChannelMask, dest->FChannels);
    for (std::uint32_t c : channels.unmatched)
        FillColumn(dest->FSampleBitWidth, 0, dst + c * dstBytes, dstStep, Count);
    for (const auto &[from, to] : channels.pairs) {
        const U8 *column = src + from * BytesPerSample();
        if (FSampleBitWidth == dest->FSampleBitWidth)
            CopyColumn(FSampleBitWidth, column, srcStep, dst + to * dstBytes, dstStep, Count);
        else
            ConvertSamples(column, FSampleBitWidth, srcStep, dst + to * dstBytes,
                           dest->FSampleBitWidth, dstStep, Count);
    }
}

template <class Buffer>
void TALAudioBuffer::ChannelInto(std::uint32_t AChannel, Ref<Buffer> &AOut) {
    CheckChannel(AChannel);
    if (FSampleBitWidth != 8 && FSampleBitWidth != 16 && FSampleBitWidth != 24 &&
        FSampleBitWidth != 32)
        return;
    const std::uint32_t frames = GetSize();
    Ref<Buffer> out = Buffer::CreateSize(frames);
    auto *values = out->Write();
    const U8 *column = Read() + AChannel * BytesPerSample();
    for (std::uint32_t i = 0; i < frames; ++i) {
        const std::int64_t v = LoadSample(FSampleBitWidth, column + std::size_t(i) * FDataStep);
        values[i] = std::int32_t(FSampleBitWidth == 8 ? v - kZeroLevel8 : v);
    }
    AOut = out;
}

void TALAudioBuffer::ChannelToInteger(std::uint32_t AChannel, Ref<TSLIntegerBuffer> &AOut) {
    ChannelInto(AChannel, AOut);
}

void TALAudioBuffer::ChannelToReal(std::uint32_t AChannel, Ref<TSLRealBuffer> &AOut) {
    ChannelInto(AChannel, AOut);
}

} // namespace audio
