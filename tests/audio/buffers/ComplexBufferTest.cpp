#include "audio/buffers/ComplexBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "binders/Slots.h"
#include "tests/audio/BufferSharing.h"
#include "tests/audio/RequireSlot.h"
#include "tests/audio/SlotSpy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace audio {
namespace {

using Complexes = std::vector<TOWRealComplex>;
using Reals = std::vector<double>;

Ref<TSLComplexBuffer> Complex(const Complexes &values) {
    return TSLComplexBuffer::CreateData(values.data(), std::uint32_t(values.size()));
}

Ref<TSLRealBuffer> Real(const Reals &values) {
    return TSLRealBuffer::CreateData(values.data(), std::uint32_t(values.size()));
}

Reals Values(TSLRealBuffer &buffer) {
    return Reals(buffer.Read(), buffer.Read() + buffer.GetSize());
}

Reals Flat(TSLComplexBuffer &buffer) {
    return Reals(reinterpret_cast<const double *>(buffer.Read()),
                 reinterpret_cast<const double *>(buffer.Read() + buffer.GetSize()));
}

TEST(ComplexBuffer, ValueOperationsNeverSkip) {
    const struct {
        const char *name;
        std::function<void(TSLComplexBuffer &)> op;
    } cases[] = {
        {"AddValue(0, 0)", [](TSLComplexBuffer &b) { b.AddValue(0, 0); }},
        {"MultiplyValue(1, 0)", [](TSLComplexBuffer &b) { b.MultiplyValue(1, 0); }},
        {"DivideValue(0, 0)", [](TSLComplexBuffer &b) { b.DivideValue(0, 0); }},
    };
    for (const auto &c : cases)
        ExpectSharing<TSLComplexBuffer>(Complex({{1, 2}, {3, 4}}), c.op, true, c.name);
    auto b = Complex({{1, 2}});
    b->DivideValue(0, 0);
    EXPECT_EQ(Flat(*b), (Reals{1, 2}));
}

TEST(ComplexBuffer, SetBufferTakesTheShorterLength) {
    REQUIRE_SLOT("ippsRealToCplx_64f");
    auto b = Complex({{9, 9}, {9, 9}, {9, 9}, {9, 9}});
    b->SetBuffer(Real({1, 2, 3}), Real({4, 5}));
    EXPECT_EQ(Flat(*b), (Reals{1, 4, 2, 5}));
}

TEST(ComplexBuffer, MeasuresIntoNewRealBuffers) {
    REQUIRE_SLOT("ippsMagnitude_64fc");
    auto b = Complex({{3, 4}});
    EXPECT_EQ(Values(*b->Magnitude()), (Reals{5}));
    EXPECT_EQ(Values(*b->PowerSpectrum()), (Reals{25}));
    EXPECT_EQ(Values(*Complex({{0, 1}})->Phase()), (Reals{M_PI / 2}));
    EXPECT_EQ(Values(*b->GetImaginary()), (Reals{4}));
    EXPECT_EQ(TSLComplexBuffer::Create()->GetReal()->GetSize(), 0u);
}

TEST(ComplexBuffer, ThresholdAndDot) {
    REQUIRE_SLOT("ippsThreshold_64fc_I");
    REQUIRE_SLOT("ippsDotProd_64fc");
    auto b = Complex({{3, 4}});
    b->Threshold(1, ttGreaterThan);
    EXPECT_NEAR(b->GetItem(0).Real, 0.6, 1e-15);
    EXPECT_NEAR(b->GetItem(0).Imaginary, 0.8, 1e-15);
    const TOWRealComplex dot = Complex({{1, 1}})->Dot(Complex({{1, -1}}));
    EXPECT_EQ(dot.Real, 2);
    EXPECT_EQ(dot.Imaginary, 0);
}

TEST(ComplexBuffer, NegativeThresholdLeavesASharedBufferIntact) {
    auto a = Complex({{1, 2}, {3, 4}});
    auto shared = a->MakeCopy().As<TSLComplexBuffer>();
    a->ThresholdFrom(Complex({{5, 5}, {5, 5}}), -1, ttLessThan);
    EXPECT_EQ(a->ByteRead(), shared->ByteRead());
    EXPECT_EQ(Flat(*a), (Reals{1, 2, 3, 4}));
}

TEST(ComplexBuffer, CorrelationCountsAndByteCopies) {
    auto three = Complex({{1, 0}, {2, 0}, {3, 0}});
    {
        SlotSpy<slots::vector::ippsAutoCorr_NormA_64fc> spy;
        three->AutoCorr(Complex({{1, 0}, {1, 0}}), actBiased);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{2, 2}));
    }
    auto dest = Complex({{0, 0}, {0, 0}});
    Complex({{1, 0}, {2, 0}})->CopyTo(16, dest, 0, 16); // bytes: element 1 into element 0
    EXPECT_EQ(Flat(*dest), (Reals{2, 0, 0, 0}));
}

} // namespace
} // namespace audio
