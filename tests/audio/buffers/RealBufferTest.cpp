#include "audio/buffers/RealBuffer.h"
#include "audio/buffers/BlockBuffer.h"
#include "binders/Slots.h"
#include "platform/rtl/Exceptions.h"
#include "tests/audio/BufferSharing.h"
#include "tests/audio/RequireSlot.h"
#include "tests/audio/SlotSpy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace audio {
namespace {

using Reals = std::vector<double>;

Ref<TSLRealBuffer> Real(const Reals &values) {
    return TSLRealBuffer::CreateData(values.data(), std::uint32_t(values.size()));
}

Reals Values(TSLRealBuffer &buffer) {
    return Reals(buffer.Read(), buffer.Read() + buffer.GetSize());
}

TEST(RealBuffer, DivideReplacesZeroDivisorQuotients) {
    const struct {
        Reals left, right, expected;
    } cases[] = {
        {{1, -2}, {0, 0}, {1e15, -1e14}},
        {{6, 3}, {2, 0}, {3, 1e15}},
        {{0, 5}, {0, 1}, {0.0, 5}}, // 0 / 0 gives 0.0
        {{8, 9, 7}, {2}, {4, 9, 7}},
    };
    for (const auto &c : cases) {
        auto left = Real(c.left);
        left->Divide(Real(c.right));
        EXPECT_EQ(Values(*left), c.expected);
    }
}

TEST(RealBuffer, ValuesThatChangeNothingLeaveASharedStoreShared) {
    const struct {
        const char *name;
        std::function<void(TSLRealBuffer &)> op;
        bool copies;
    } cases[] = {
        {"AddValue(0)", [](TSLRealBuffer &b) { b.AddValue(0); }, false},
        {"SubtractValue(0)", [](TSLRealBuffer &b) { b.SubtractValue(0); }, false},
        {"MultiplyValue(1)", [](TSLRealBuffer &b) { b.MultiplyValue(1); }, false},
        {"DivideValue(0)", [](TSLRealBuffer &b) { b.DivideValue(0); }, false},
        {"DivideValue(1)", [](TSLRealBuffer &b) { b.DivideValue(1); }, false},
        {"AddValue(2)", [](TSLRealBuffer &b) { b.AddValue(2); }, true},
        {"Normalize by 0", [](TSLRealBuffer &b) { b.Normalize(1, 0); }, false},
        {"VectorJaehne(-1)", [](TSLRealBuffer &b) { b.VectorJaehne(-1); }, false},
        {"Divide", [](TSLRealBuffer &b) { b.Divide(Real({1})); }, true},
        {"Mean", [](TSLRealBuffer &b) { (void)b.Mean(); }, false},
    };
    for (const auto &c : cases)
        ExpectSharing<TSLRealBuffer>(Real({1, 2, 3}), c.op, c.copies, c.name);
}

TEST(RealBuffer, PartialWritesKeepTheRestOfASharedBuffer) {
    auto a = Real({1, 2, 3});
    auto b = a->MakeCopy().As<TSLRealBuffer>();
    a->NormalizeFrom(Real({10}), 0, 2);
    EXPECT_EQ(Values(*a), (Reals{5, 2, 3}));
    EXPECT_EQ(Values(*b), (Reals{1, 2, 3}));
    a->SqrFrom(Real({4, 5}));
    EXPECT_EQ(Values(*a), (Reals{16, 25, 3}));
}

TEST(RealBuffer, NormalizeReadsFromItsOwnOldValues) {
    auto a = Real({3, 5});
    a->Normalize(1, 2);
    EXPECT_EQ(Values(*a), (Reals{1, 2}));
}

TEST(RealBuffer, DivideValueMultipliesByTheReciprocal) {
    auto a = Real({3});
    a->DivideValue(10);
    EXPECT_EQ(a->GetItem(0), 3 * (1.0 / 10)); // 0.30000000000000004
}

TEST(RealBuffer, ToShortWrapsAndMapsTheUnrepresentableToZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const Reals input{40000.4, 2.5, -1.7, 3.0e10, std::nan(""), inf, -inf, 1e300};
    std::vector<std::int16_t> rounded(input.size()), truncated(input.size());
    auto a = Real(input);
    a->ToShort(rounded.data(), true);
    a->ToShort(truncated.data(), false);
    const std::int16_t low16OfThreeE10 = std::int16_t(std::uint16_t(30000000000LL));
    EXPECT_EQ(rounded, (std::vector<std::int16_t>{-25536, 2, -2, low16OfThreeE10, 0, 0, 0, 0}));
    EXPECT_EQ(truncated, (std::vector<std::int16_t>{-25536, 2, -1, low16OfThreeE10, 0, 0, 0, 0}));
}

TEST(RealBuffer, ToIntSaturates) {
    REQUIRE_SLOT("ippsConvert_64f32s_Sfs");
    std::int32_t out[2];
    Real({3.0e10, -2.5})->ToInt(out, true);
    EXPECT_EQ(out[0], 2147483647);
    EXPECT_EQ(out[1], -2);
}

TEST(RealBuffer, RangesAreClampedBeforeTheScan) {
    REQUIRE_SLOT("ippsMin_64f");
    auto a = Real({5, 4, 3, 2, 1, 0, 1, 2, 3, -9});
    const struct {
        std::int32_t begin, end;
        double min;
    } cases[] = {{-5, 100, -9}, {3, 3, 0.0}, {20, 100, -9}, {0, 3, 3}, {4, -1, 0.0}};
    for (const auto &c : cases)
        EXPECT_EQ(a->GetMin(c.begin, c.end), c.min) << c.begin << ".." << c.end;
    EXPECT_EQ(TSLRealBuffer::Create()->GetMin(0, 5), 0.0);
    EXPECT_EQ(TSLRealBuffer::Create()->GetMaxRestricted(0, 5), 0.0);
}

TEST(RealBuffer, RestrictedScansSkipMissingSamples) {
    const struct {
        Reals values;
        double max, min;
    } cases[] = {
        {{1.7e308, 2, 5}, 5, 0.0},
        {{1.7e308, -3, -7}, 0.0, -7},
        {{2, -1.7e308, 1}, 2, 1},
        {{-1.75e308, 4}, 4, 0.0},
    };
    for (const auto &c : cases) {
        auto a = Real(c.values);
        EXPECT_EQ(a->GetMaxRestricted(0, 10), c.max);
        EXPECT_EQ(a->GetMinRestricted(0, 10), c.min);
    }
}

TEST(RealBuffer, OperationsPassTheStatedCounts) {
    auto five = Real({1, 2, 3, 4, 5});
    auto three = Real({1, 2, 3});
    {
        SlotSpy<slots::vector::ippsAutoCorr_64f> spy;
        five->AutoCorr(three, actNormal); // both lengths are the shorter one
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3, 3}));
    }
    {
        SlotSpy<slots::vector::ippsAutoCorr_NormB_64f> spy;
        three->AutoCorr(five, actUnbiased);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3, 3}));
    }
    {
        SlotSpy<slots::vector::ippsAutoCorr_64f> spy; // a kind outside the enumeration
        three->AutoCorr(five, static_cast<TSLAutoCorrType>(7));
        EXPECT_EQ(spy.calls, 1);
    }
    {
        SlotSpy<slots::vector::ippsCrossCorr_64f> spy;
        five->CrossCorr(three, Real({1, 1}), -2);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3, 2, 5, -2}));
    }
    {
        SlotSpy<slots::vector::ippsThreshold_64f_I> spy;
        five->Threshold(2, ttGreaterThan);
        three->Threshold(2, ttLessThan);
        EXPECT_EQ(spy.calls, 2);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3, 0})); // N, relation
    }
    {
        SlotSpy<slots::vector::ippsAdd_64f_I> spy;
        three->Add(five);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{3}));
    }
    {
        SlotSpy<slots::vector::ippsConvert_64f32s_Sfs> spy;
        std::int32_t out[5];
        five->ToInt(out, true);
        EXPECT_EQ(spy.ints, (std::vector<std::int32_t>{5, 1, 0})); // N, round mode, scale
    }
}

TEST(RealBuffer, ConvolveNeverWritesPastTheBuffer) {
    REQUIRE_SLOT("ippsConv_64f");
    auto src = Real({1, 2, 3});
    auto h = Real({1, 1, 1, 1});
    auto room = Real({9, 9, 9, 9, 9, 9, 9, 9});
    room->Convolve(src, h);
    EXPECT_EQ(Values(*room), (Reals{1, 3, 6, 6, 5, 3, 9, 9}));
    auto tight = Real({0, 0, 0, 0});
    tight->Convolve(src, h);
    EXPECT_EQ(Values(*tight), (Reals{1, 3, 6, 6}));
}

TEST(RealBuffer, CopyToCountsElementsForRealBuffersAndBytesOtherwise) {
    auto a = Real({1, 2, 3, 4});
    a->CopyTo(0, a, 1, 3);
    EXPECT_EQ(Values(*a), (Reals{1, 1, 2, 3}));
    auto bytes = TSLBlockBuffer::CreateSize(4);
    bytes->Zero();
    a->CopyTo(6, bytes, 0, 2); // bytes 6 and 7 of the double 1.0 (past four elements)
    EXPECT_EQ(bytes->GetItem(0), 0xF0);
    EXPECT_EQ(bytes->GetItem(1), 0x3F);
    EXPECT_THROW(a->CopyTo(2, Real({0, 0}), 0, 3), platform::ERangeError);
}

TEST(RealBuffer, ConstructorsFromOtherElementTypes) {
    const std::uint16_t words[] = {0, 65535};
    const std::uint32_t cardinals[] = {4294967295u};
    EXPECT_EQ(Values(*TSLRealBuffer::CreateWordData(words, 2)), (Reals{0, 65535}));
    EXPECT_EQ(Values(*TSLRealBuffer::CreateCardinalData(cardinals, 1)), (Reals{4294967295.0}));
    EXPECT_EQ(Values(*TSLRealBuffer::CreateValue(1.5, 2)), (Reals{1.5, 1.5}));
    EXPECT_THROW(TSLRealBuffer::CreateSize((1u << 27) + 1), platform::EOutOfMemory);
}

TEST(RealBuffer, EmptyResultsAreZero) {
    auto empty = TSLRealBuffer::Create();
    EXPECT_EQ(empty->Dot(TSLRealBuffer::Create()), 0.0);
    std::int32_t index = 7;
    EXPECT_EQ(empty->GetMaxIndex(index), 0.0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(empty->GetMinValue(), 0.0);
}

} // namespace
} // namespace audio
