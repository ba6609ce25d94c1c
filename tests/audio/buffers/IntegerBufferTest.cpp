#include "audio/buffers/IntegerBuffer.h"
#include "binders/Slots.h"
#include "tests/audio/BufferSharing.h"
#include "tests/audio/RequireSlot.h"
#include "tests/audio/SlotSpy.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace audio {
namespace {

using Ints = std::vector<std::int32_t>;

Ref<TSLIntegerBuffer> Integers(const Ints &values) {
    return TSLIntegerBuffer::CreateData(values.data(), std::uint32_t(values.size()));
}

Ints Values(TSLIntegerBuffer &buffer) {
    return Ints(buffer.Read(), buffer.Read() + buffer.GetSize());
}

TEST(IntegerBuffer, ElementWiseOperations) {
    using Op = void (TSLIntegerBuffer::*)(const Ref<TSLIntegerBuffer> &);
    const struct {
        const char *name;
        Op op;
        Ints left, right, expected;
    } cases[] = {
        {"add", &TSLIntegerBuffer::Add, {INT_MAX, 1}, {1}, {INT_MAX, 1}},
        {"divide", &TSLIntegerBuffer::Divide, {7, -7, 5}, {2, 2, 0}, {4, -4, INT_MAX}},
        {"mod", &TSLIntegerBuffer::ModBuffer, {7, -7, 9, INT_MIN}, {3, 3, 0, -1}, {1, -1, 9, 0}},
        {"and", &TSLIntegerBuffer::AndBuffer, {12, -1}, {10, 5}, {8, 5}},
        {"lshift", &TSLIntegerBuffer::LShift, {1, 1, -1}, {33, -1, 31}, {2, INT_MIN, INT_MIN}},
        {"rshift", &TSLIntegerBuffer::RShift, {-8, 256}, {1, 36}, {2147483644, 16}},
    };
    for (const auto &c : cases) {
        auto left = Integers(c.left);
        ((*left).*c.op)(Integers(c.right));
        EXPECT_EQ(Values(*left), c.expected) << c.name;
    }
}

TEST(IntegerBuffer, ConstantOperations) {
    const struct {
        const char *name;
        std::function<void(TSLIntegerBuffer &)> op;
        Ints input, expected;
    } cases[] = {
        {"DivideValue(2)", [](TSLIntegerBuffer &b) { b.DivideValue(2); }, {7, -7}, {3, -3}},
        {"DivideValue(0)", [](TSLIntegerBuffer &b) { b.DivideValue(0); }, {7, -7}, {7, -7}},
        {"DivideValue(-1)",
         [](TSLIntegerBuffer &b) { b.DivideValue(-1); },
         {INT_MIN, 4},
         {INT_MAX, -4}},
        {"ModValue(3)", [](TSLIntegerBuffer &b) { b.ModValue(3); }, {7, -7}, {1, -1}},
        {"ModValue(0)", [](TSLIntegerBuffer &b) { b.ModValue(0); }, {7, -7}, {7, -7}},
        {"ModValue(-1)", [](TSLIntegerBuffer &b) { b.ModValue(-1); }, {INT_MIN, 5}, {0, 0}},
        {"RShiftValue(1)", [](TSLIntegerBuffer &b) { b.RShiftValue(1); }, {-8}, {-4}},
        {"RShiftValue(40)", [](TSLIntegerBuffer &b) { b.RShiftValue(40); }, {-5, 5}, {-1, 0}},
        {"LShiftValue(40)", [](TSLIntegerBuffer &b) { b.LShiftValue(40); }, {-5, 5}, {0, 0}},
        {"LShiftValue(-1)", [](TSLIntegerBuffer &b) { b.LShiftValue(-1); }, {-5, 5}, {-5, 5}},
        {"SubtractValue(3)",
         [](TSLIntegerBuffer &b) { b.SubtractValue(3); },
         {INT_MIN, 5},
         {INT_MIN, 2}},
        {"Zero", [](TSLIntegerBuffer &b) { b.Zero(); }, {-1, 7, 9}, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        auto b = Integers(c.input);
        c.op(*b);
        EXPECT_EQ(Values(*b), c.expected) << c.name;
    }
}

TEST(IntegerBuffer, SkipsAndCopiesOfASharedStore) {
    const struct {
        const char *name;
        std::function<void(TSLIntegerBuffer &)> op;
        bool copies;
    } cases[] = {
        {"AddValue(0)", [](TSLIntegerBuffer &b) { b.AddValue(0); }, false},
        {"SubtractValue(0)", [](TSLIntegerBuffer &b) { b.SubtractValue(0); }, true},
        {"MultiplyValue(1)", [](TSLIntegerBuffer &b) { b.MultiplyValue(1); }, false},
        {"AndValue(-1)", [](TSLIntegerBuffer &b) { b.AndValue(-1); }, false},
        {"OrValue(0)", [](TSLIntegerBuffer &b) { b.OrValue(0); }, false},
        {"XorValue(0)", [](TSLIntegerBuffer &b) { b.XorValue(0); }, false},
        {"LShiftValue(0)", [](TSLIntegerBuffer &b) { b.LShiftValue(0); }, false},
        {"DivideValue(1)", [](TSLIntegerBuffer &b) { b.DivideValue(1); }, false},
        {"DivideValue(3)", [](TSLIntegerBuffer &b) { b.DivideValue(3); }, true},
        {"ModValue(2)", [](TSLIntegerBuffer &b) { b.ModValue(2); }, true},
    };
    for (const auto &c : cases)
        ExpectSharing<TSLIntegerBuffer>(Integers({9, -9, 4}), c.op, c.copies, c.name);
}

TEST(IntegerBuffer, DivideValueOnASharedStoreLeavesTheOtherOwnerAlone) {
    auto a = Integers({9, -9});
    auto b = a->MakeCopy().As<TSLIntegerBuffer>();
    a->DivideValue(2);
    EXPECT_EQ(Values(*a), (Ints{4, -4}));
    EXPECT_EQ(Values(*b), (Ints{9, -9}));
}

TEST(IntegerBuffer, SlotsAndCounts) {
    auto four = Integers({1, 2, 3, 4});
    {
        SlotSpy<slots::vector::ippsZero_16s> spy;
        four->Zero();
        EXPECT_EQ(spy.ints, (Ints{8})); // two halves per element
    }
    {
        SlotSpy<slots::vector::ippsDotProd_32s_Sfs> spy;
        (void)four->Dot(Integers({1, 1}));
        EXPECT_EQ(spy.ints, (Ints{2, 0}));
    }
    {
        SlotSpy<slots::vector::ippsCopy_8u> spy;
        four->CopyTo(1, Integers({0, 0, 0}), 0, 2);
        EXPECT_EQ(spy.ints, (Ints{8})); // bytes of two elements
    }
}

TEST(IntegerBuffer, DotAndExtremes) {
    REQUIRE_SLOT("ippsDotProd_32s_Sfs");
    EXPECT_EQ(Integers({2, 3})->Dot(Integers({4, 5, 6})), 23);
    EXPECT_EQ(TSLIntegerBuffer::Create()->Dot(Integers({1})), 0);
}

TEST(IntegerBuffer, ExtremesOfEmptyAreZero) {
    EXPECT_EQ(TSLIntegerBuffer::Create()->GetMinValue(), 0);
    EXPECT_EQ(Integers({3, -2, 8})->GetMinValue(), -2);
    EXPECT_EQ(Integers({3, -2, 8})->GetMaxValue(), 8);
}

} // namespace
} // namespace audio
