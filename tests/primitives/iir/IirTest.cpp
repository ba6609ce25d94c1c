#include "primitives/iir/Iir.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::vector<float> kImpulse = {1, 0, 0, 0, 0, 0};

// Owns an allocated filter state for one test.
struct AllocatedFilter {
    AllocatedFilter(const std::vector<float> &taps, std::int32_t order,
                    const float *delay = nullptr) {
        status = ippsIIRInitAlloc_32f(&state, taps.data(), order, delay);
    }
    ~AllocatedFilter() {
        if (state != nullptr) {
            ippsIIRFree_32f(state);
        }
    }
    IIRState32f *state = nullptr;
    PrimitiveStatus status;
};

// Runs src through the filter in blocks of the given sizes.
std::vector<float> RunInBlocks(IIRState32f *state, const std::vector<float> &src,
                               const std::vector<int> &blocks) {
    std::vector<float> out(src.size());
    std::size_t at = 0;
    for (int n : blocks) {
        EXPECT_EQ(ippsIIR_32f(src.data() + at, out.data() + at, n, state), kPrimOk);
        at += static_cast<std::size_t>(n);
    }
    return out;
}

TEST(Iir, DirectFormResponsesAgainstHandComputedOutputs) {
    struct Case {
        std::vector<float> taps;
        std::int32_t order;
        std::vector<float> impulseResponse;
    };
    const Case cases[] = {
        {{1, 0, 1, -0.5f}, 1, {1, 0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f}},
        {{1, 2, 1, 2, -1, 0.5f},
         2,
         {0.5f, 1.25f, 1, 0.1875f, -0.15625f, -0.125f}}, // a0 = 2 normalises
        {{3, 2}, 0, {1.5f, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        AllocatedFilter one(c.taps, c.order);
        ASSERT_EQ(one.status, kPrimOk);
        EXPECT_EQ(RunInBlocks(one.state, kImpulse, {6}), c.impulseResponse) << "order " << c.order;
        AllocatedFilter split(c.taps, c.order);
        EXPECT_EQ(RunInBlocks(split.state, kImpulse, {2, 1, 3}), c.impulseResponse)
            << "order " << c.order;
    }
}

// y = x + z, z' = y - x keeps z for ever; with a huge sample the sum needs more than 53 bits.
TEST(Iir, DelayLineSurvivesAHugeSampleInExtendedPrecision) {
    const float z0 = std::ldexp(1.0f, -20);
    AllocatedFilter filter({1, -1, 1, -1}, 1, &z0);
    ASSERT_EQ(filter.status, kPrimOk);
    std::vector<float> v = {std::ldexp(1.0f, 40), 0, 0};
    ASSERT_EQ(ippsIIR_32f_I(v.data(), 3, filter.state), kPrimOk);
    EXPECT_EQ(v, (std::vector<float>{std::ldexp(1.0f, 40), z0, z0}));
}

TEST(Iir, BiquadCascadeInACallersBuffer) {
    // Sections: y = x + x[n-1] (a0 = 2), y = x + 0.5 y[n-1], y = x + x[n-2] - 0.25 y[n-2].
    const std::vector<float> taps = {2, 2, 0, 2, 0, 0, 1, 0, 0, 1, -0.5f, 0, 1, 0, 1, 1, 0, 0.25f};
    std::int32_t size = 0;
    ASSERT_EQ(ippsIIRGetStateSize_BiQuad_32f(3, &size), kPrimOk);
    EXPECT_EQ(size, 64 + 32 + 64);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size) + 1);
    IIRState32f *state = nullptr;
    ASSERT_EQ(ippsIIRInit_BiQuad_32f(&state, taps.data(), 3, nullptr, buffer.data() + 1), kPrimOk);
    const std::vector<float> expected = {1, 1.5f, 1.5f, 1.5f, 0.5625f, 0.09375f};
    EXPECT_EQ(RunInBlocks(state, kImpulse, {1, 5}), expected);
    EXPECT_EQ(ippsIIRFree_32f(state), kPrimOk); // left alone: the buffer still holds it
    std::vector<float> tail(2, 0.0f);
    ASSERT_EQ(ippsIIR_32f_I(tail.data(), 2, state), kPrimOk);

    const std::vector<float> delay = {1, 0, 0, 0, 0, 0}; // first section starts with z0 = 1
    ASSERT_EQ(ippsIIRInit_BiQuad_32f(&state, taps.data(), 3, delay.data(), buffer.data()), kPrimOk);
    std::vector<float> zeros(2, 0.0f);
    ASSERT_EQ(ippsIIR_32f_I(zeros.data(), 2, state), kPrimOk);
    EXPECT_EQ(zeros, (std::vector<float>{1, 0.5f}));
}

TEST(Iir, StateSizes) {
    std::int32_t size = 0;
    ASSERT_EQ(ippsIIRGetStateSize_BiQuad_32f(1, &size), kPrimOk);
    EXPECT_EQ(size, 112);
    EXPECT_EQ(ippsIIRGetStateSize_BiQuad_32f(0, &size), kPrimFilterOrderErr);
    EXPECT_EQ(ippsIIRGetStateSize_BiQuad_32f(1, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsIIRGetStateSize_BiQuad_32f(200000000, &size), kPrimFilterOrderErr);
    EXPECT_EQ(size, 112);
}

TEST(Iir, BuildErrors) {
    IIRState32f *state = nullptr;
    const std::vector<float> zeroA0 = {1, 0, 0, -0.5f};
    EXPECT_EQ(ippsIIRInitAlloc_32f(&state, zeroA0.data(), 1, nullptr), kPrimDivByZeroErr);
    EXPECT_EQ(state, nullptr); // never the freed block
    EXPECT_EQ(ippsIIRFree_32f(state), kPrimNullPtr);
    EXPECT_EQ(ippsIIRInitAlloc_32f(&state, zeroA0.data(), -1, nullptr), kPrimFilterOrderErr);
    EXPECT_EQ(ippsIIRInitAlloc_32f(nullptr, zeroA0.data(), 1, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsIIRInitAlloc_32f(&state, nullptr, 1, nullptr), kPrimNullPtr);

    std::vector<std::uint8_t> buffer(256);
    const std::vector<float> zeroB0 = {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(ippsIIRInit_BiQuad_32f(&state, zeroB0.data(), 2, nullptr, buffer.data()),
              kPrimDivByZeroErr);
    EXPECT_EQ(ippsIIRInit_BiQuad_32f(&state, zeroB0.data(), 0, nullptr, buffer.data()),
              kPrimFilterOrderErr);
    EXPECT_EQ(ippsIIRInit_BiQuad_32f(&state, zeroB0.data(), 1, nullptr, nullptr), kPrimNullPtr);
    EXPECT_EQ(state, nullptr);
}

TEST(Iir, FilteringChecksAndWrongKind) {
    AllocatedFilter filter({1, 0, 1, -0.5f}, 1);
    ASSERT_EQ(filter.status, kPrimOk);
    std::vector<float> v = {1, 2};
    EXPECT_EQ(ippsIIR_32f(v.data(), nullptr, 2, filter.state), kPrimNullPtr);
    EXPECT_EQ(ippsIIR_32f_I(v.data(), 2, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsIIR_32f_I(v.data(), 0, filter.state), kPrimSizeErr);

    std::vector<std::uint8_t> buffer(128);
    IIRState32f *state = nullptr;
    const std::vector<float> taps = {1, 0, 0, 1, 0, 0};
    ASSERT_EQ(ippsIIRInit_BiQuad_32f(&state, taps.data(), 1, nullptr, buffer.data()), kPrimOk);
    // Overwrite the identifier, the record's first word.
    *reinterpret_cast<std::uint32_t *>(state) = 0x12345678;
    EXPECT_EQ(ippsIIR_32f_I(v.data(), 2, state), kPrimContextMismatch);
    EXPECT_EQ(ippsIIRFree_32f(state), kPrimContextMismatch);
    EXPECT_EQ(v, (std::vector<float>{1, 2}));
}

} // namespace
