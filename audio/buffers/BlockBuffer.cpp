#include "audio/buffers/BlockBuffer.h"

#include "binders/Slots.h"

namespace audio {

namespace {

using ByteArithmetic = PrimitiveStatus (*)(const std::uint8_t *, std::uint8_t *, std::int32_t,
                                           std::int32_t);

void Apply(TSLBlockBuffer &self, TSLBlockBuffer &right, std::int32_t n, ByteArithmetic op) {
    HeldRead<std::uint8_t> source(right);
    op(source.get(), self.Modify(), n, 0);
}

} // namespace

void TSLBlockBuffer::Add(const Ref<ISLBlockBuffer> &Right) {
    Apply(*this, *Right, Common(*Right), slots::vector::ippsAdd_8u_ISfs);
}

void TSLBlockBuffer::Subtract(const Ref<ISLBlockBuffer> &Right) {
    Apply(*this, *Right, Common(*Right), slots::vector::ippsSub_8u_ISfs);
}

void TSLBlockBuffer::Multiply(const Ref<ISLBlockBuffer> &Right) {
    Apply(*this, *Right, Common(*Right), slots::vector::ippsMul_8u_ISfs);
}

void TSLBlockBuffer::Divide(const Ref<ISLBlockBuffer> &Right) {
    const std::int32_t n = Common(*Right);
    HeldRead<std::uint8_t> divisors(*Right);
    std::uint8_t *data = Modify();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::uint8_t d = divisors.get()[i];
        // The largest byte stands in for an infinite quotient, as the saturating primitives do.
        data[i] = d != 0 ? std::uint8_t(data[i] / d) : (data[i] != 0 ? 255 : 0);
    }
}

void TSLBlockBuffer::SetValue(std::uint8_t AValue) {
    slots::vector::ippsSet_8u(AValue, Write(), N());
}

void TSLBlockBuffer::Zero() {
    slots::vector::ippsZero_8u(Write(), N());
}

} // namespace audio
