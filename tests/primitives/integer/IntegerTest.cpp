#include "primitives/integer/Integer.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace primitives;

namespace {

using V = std::vector<std::int32_t>;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// (other operand, in-out operand, n) for one routine with its constant or scale bound in.
using Routine = std::function<PrimitiveStatus(const std::int32_t *, std::int32_t *, std::int32_t)>;

struct Case {
    const char *name;
    Routine call;
    V other, data, expected;
    PrimitiveStatus status;
};

Routine vv(PrimitiveStatus (*f)(const std::int32_t *, std::int32_t *, std::int32_t, std::int32_t),
           std::int32_t s) {
    return [f, s](const std::int32_t *a, std::int32_t *b, std::int32_t n) { return f(a, b, n, s); };
}

const std::vector<Case> &cases() {
    static const std::vector<Case> table = {
        {"Add s=1 ties to even",
         vv(ippsAdd_32s_ISfs, 1),
         {1, 1, 2, -3, 0},
         {0, 2, 3, 0, -5},
         {0, 2, 2, -2, -2},
         kPrimOk},
        {"Add s=0 saturates",
         vv(ippsAdd_32s_ISfs, 0),
         {kMax, kMin},
         {1, -1},
         {kMax, kMin},
         kPrimOk},
        {"Add s=33 zeroes", vv(ippsAdd_32s_ISfs, 33), {kMax, 5}, {kMax, 0}, {0, 0}, kPrimOk},
        {"Add s=-31 saturates",
         vv(ippsAdd_32s_ISfs, -31),
         {1, 0, -1},
         {0, 0, 0},
         {kMax, 0, kMin},
         kPrimOk},
        {"Add s=-2 shifts", vv(ippsAdd_32s_ISfs, -2), {3}, {-1}, {8}, kPrimOk},
        {"Sub s=0 saturates",
         vv(ippsSub_32s_ISfs, 0),
         {1, -1, 5},
         {kMin, kMax, 3},
         {kMin, kMax, -2},
         kPrimOk},
        {"Sub s=2", vv(ippsSub_32s_ISfs, 2), {0, 0, 0}, {6, -6, 10}, {2, -2, 2}, kPrimOk},
        {"Mul s=2", vv(ippsMul_32s_ISfs, 2), {3, 2, 6}, {1, 1, 1}, {1, 0, 2}, kPrimOk},
        {"Mul 2^62 s=62", vv(ippsMul_32s_ISfs, 62), {kMin}, {kMin}, {1}, kPrimOk},
        {"Mul 2^62 s=63", vv(ippsMul_32s_ISfs, 63), {kMin}, {kMin}, {0}, kPrimOk},
        {"Mul saturates", vv(ippsMul_32s_ISfs, 0), {65536}, {-65536}, {kMin}, kPrimOk},
        {"Div zero divisor",
         vv(ippsDiv_32s_ISfs, 0),
         {0, 0, 0},
         {5, 0, -5},
         {kMax, 0, kMin},
         kPrimDivByZero},
        {"Div ties to even",
         vv(ippsDiv_32s_ISfs, 0),
         {2, 2, -2, 3},
         {5, 7, 5, 100},
         {2, 4, -2, 33},
         kPrimOk},
        {"Div min by -1", vv(ippsDiv_32s_ISfs, 0), {-1}, {kMin}, {kMax}, kPrimOk},
        {"Div s=-1", vv(ippsDiv_32s_ISfs, -1), {2}, {5}, {5}, kPrimOk},
        {"Div s=-63 saturates by sign",
         vv(ippsDiv_32s_ISfs, -63),
         {-3, 3},
         {1, 1},
         {kMin, kMax},
         kPrimOk},
        {"Div s=33", vv(ippsDiv_32s_ISfs, 33), {1}, {kMax}, {0}, kPrimOk},
        {"AddC_I",
         [](auto, auto d, auto n) { return ippsAddC_32s_ISfs(3, d, n, 1); },
         {},
         {1, 2},
         {2, 2},
         kPrimOk},
        {"AddC",
         [](auto, auto d, auto n) { return ippsAddC_32s_Sfs(d, kMax, d, n, 0); },
         {},
         {1},
         {kMax},
         kPrimOk},
        {"SubC_I",
         [](auto, auto d, auto n) { return ippsSubC_32s_ISfs(1, d, n, 0); },
         {},
         {kMin},
         {kMin},
         kPrimOk},
        {"SubC",
         [](auto, auto d, auto n) { return ippsSubC_32s_Sfs(d, -5, d, n, 1); },
         {},
         {0},
         {2},
         kPrimOk},
        {"SubCRev",
         [](auto, auto d, auto n) { return ippsSubCRev_32s_Sfs(d, 10, d, n, 0); },
         {},
         {3},
         {7},
         kPrimOk},
        {"SubCRev_I",
         [](auto, auto d, auto n) { return ippsSubCRev_32s_ISfs(0, d, n, 0); },
         {},
         {kMin},
         {kMax},
         kPrimOk},
        {"MulC_I 0",
         [](auto, auto d, auto n) { return ippsMulC_32s_ISfs(0, d, n, -5); },
         {},
         {7, -7},
         {0, 0},
         kPrimOk},
        {"MulC s=1",
         [](auto, auto d, auto n) { return ippsMulC_32s_Sfs(d, 3, d, n, 1); },
         {},
         {1, 3},
         {2, 4},
         kPrimOk},
        {"LShift",
         [](auto, auto d, auto n) { return ippsLShiftC_32s(d, 1, d, n); },
         {},
         {-1, kMin},
         {-2, 0},
         kPrimOk},
        {"LShift_I 32 zeroes",
         [](auto, auto d, auto n) { return ippsLShiftC_32s_I(32, d, n); },
         {},
         {5},
         {0},
         kPrimOk},
        {"RShift_I 40",
         [](auto, auto d, auto n) { return ippsRShiftC_32s_I(40, d, n); },
         {},
         {-7, 7},
         {-1, 0},
         kPrimOk},
        {"RShift",
         [](auto, auto d, auto n) { return ippsRShiftC_32s(d, 1, d, n); },
         {},
         {-7, 7},
         {-4, 3},
         kPrimOk},
        {"RShift negative count",
         [](auto, auto d, auto n) { return ippsRShiftC_32s_I(-1, d, n); },
         {},
         {5},
         {5},
         kPrimShiftErr},
        {"LShift negative count",
         [](auto, auto d, auto n) { return ippsLShiftC_32s(d, -1, d, n); },
         {},
         {5},
         {5},
         kPrimShiftErr},
        {"Threshold LT",
         [](auto, auto d, auto n) { return ippsThreshold_LT_32s_I(d, n, 0); },
         {},
         {-3, 4},
         {0, 4},
         kPrimOk},
        {"Threshold GT",
         [](auto, auto d, auto n) { return ippsThreshold_GT_32s_I(d, n, 0); },
         {},
         {-3, 4},
         {-3, 0},
         kPrimOk},
    };
    return table;
}

TEST(ScaledInteger, ResultsAndStatuses) {
    for (const Case &c : cases()) {
        V data = c.data;
        EXPECT_EQ(c.call(c.other.empty() ? data.data() : c.other.data(), data.data(),
                         static_cast<std::int32_t>(data.size())),
                  c.status)
            << c.name;
        EXPECT_EQ(data, c.expected) << c.name;
    }
}

TEST(ScaledInteger, ErrorsWriteNothing) {
    for (const Case &c : cases()) {
        V data = {41};
        const std::int32_t other = 1;
        EXPECT_EQ(c.call(&other, nullptr, 1), kPrimNullPtr) << c.name;
        EXPECT_EQ(c.call(&other, data.data(), 0), kPrimSizeErr) << c.name;
        EXPECT_EQ(c.call(&other, data.data(), -4), kPrimSizeErr) << c.name;
        EXPECT_EQ(data, V{41}) << c.name;
    }
}

// The shift formulas agree with exact rounding to nearest, ties to even, for every s.
TEST(ScaledInteger, ScalingMatchesExactRounding) {
    for (std::int32_t s = 1; s <= 12; ++s) {
        V data, zeros;
        for (std::int32_t v = -5000; v <= 5000; ++v) {
            data.push_back(v);
            zeros.push_back(0);
        }
        ASSERT_EQ(
            ippsAdd_32s_ISfs(zeros.data(), data.data(), static_cast<std::int32_t>(data.size()), s),
            kPrimOk);
        for (std::size_t i = 0; i < data.size(); ++i)
            ASSERT_EQ(data[i], std::nearbyint(std::ldexp(-5000.0 + i, -s))) << s << ' ' << i;
    }
}

TEST(ScaledInteger, EightBitForms) {
    std::vector<std::uint8_t> a = {5, 100, 3}, b = {3, 200, 3};
    ASSERT_EQ(ippsSub_8u_ISfs(a.data(), b.data(), 3, 0), kPrimOk);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{0, 100, 0}));
    b = {3, 200, 3};
    ASSERT_EQ(ippsAdd_8u_ISfs(a.data(), b.data(), 3, 0), kPrimOk);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{8, 255, 6}));
    ASSERT_EQ(ippsMul_8u_ISfs(a.data(), b.data(), 3, 1), kPrimOk);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{20, 255, 9})); // 40/2, 25500/2, 18/2
    ASSERT_EQ(ippsMul_8u_ISfs(a.data(), b.data(), 3, 17), kPrimOk);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(ippsAdd_8u_ISfs(nullptr, b.data(), 3, 0), kPrimNullPtr);
}

TEST(Logic, BitwiseForms) {
    const std::vector<std::uint32_t> src = {0xF0F0F0F0u, 0x0000FFFFu};
    std::vector<std::uint32_t> d = {0xFF00FF00u, 0x12345678u};
    ASSERT_EQ(ippsAnd_32u_I(src.data(), d.data(), 2), kPrimOk);
    EXPECT_EQ(d, (std::vector<std::uint32_t>{0xF000F000u, 0x5678u}));
    ASSERT_EQ(ippsOr_32u_I(src.data(), d.data(), 2), kPrimOk);
    EXPECT_EQ(d, (std::vector<std::uint32_t>{0xF0F0F0F0u, 0xFFFFu}));
    ASSERT_EQ(ippsXor_32u_I(src.data(), d.data(), 2), kPrimOk);
    EXPECT_EQ(d, (std::vector<std::uint32_t>{0u, 0u}));
    ASSERT_EQ(ippsOrC_32u_I(0x11u, d.data(), 2), kPrimOk);
    ASSERT_EQ(ippsXorC_32u_I(0x1u, d.data(), 2), kPrimOk);
    EXPECT_EQ(d, (std::vector<std::uint32_t>{0x10u, 0x10u}));
    std::vector<std::uint32_t> out(2, 7);
    ASSERT_EQ(ippsAndC_32u(src.data(), 0xFFu, out.data(), 2), kPrimOk);
    EXPECT_EQ(out, (std::vector<std::uint32_t>{0xF0u, 0xFFu}));
    ASSERT_EQ(ippsOrC_32u(src.data(), 1u, out.data(), 2), kPrimOk);
    ASSERT_EQ(ippsXorC_32u(out.data(), 1u, out.data(), 2), kPrimOk);
    EXPECT_EQ(out, (std::vector<std::uint32_t>{0xF0F0F0F0u, 0x0000FFFEu}));
    ASSERT_EQ(ippsAndC_32u_I(0u, out.data(), 2), kPrimOk);
    EXPECT_EQ(out, (std::vector<std::uint32_t>{0u, 0u}));
    EXPECT_EQ(ippsAndC_32u(nullptr, 0u, out.data(), 2), kPrimNullPtr);
    EXPECT_EQ(ippsXorC_32u_I(1u, out.data(), 0), kPrimSizeErr);
}

TEST(DivideIntArray, TruncatesAndNeverTraps) {
    V data = {7, -7, kMin, 0};
    DivideIntArrayInPlace(2, data.data(), 4, 9);
    EXPECT_EQ(data, (V{3, -3, kMin / 2, 0}));
    DivideIntArrayInPlace(0, data.data(), 4, 0);
    EXPECT_EQ(data, (V{3, -3, kMin / 2, 0}));
    const V src = {kMin, 6, -6};
    V out(3, 1);
    DivideIntArrayTo(src.data(), -1, out.data(), 0, 3);
    EXPECT_EQ(out, (V{kMax, -6, 6}));
    DivideIntArrayTo(src.data(), 0, out.data(), 0, 3);
    EXPECT_EQ(out, src);
    DivideIntArrayTo(src.data(), 3, nullptr, 0, 3); // ignored, as are counts <= 0
    DivideIntArrayTo(src.data(), 3, out.data(), 0, 0);
    EXPECT_EQ(out, src);
}

} // namespace
