#include "primitives/sampledown/SampleDown.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

TEST(SampleDown, PhaseCarriesIntoTheNextBlock) {
    std::vector<float> src(10);
    std::iota(src.begin(), src.end(), 0.0f);
    struct Case {
        std::int32_t factor, phase;
        std::vector<float> taken;
        std::int32_t nextPhase;
    };
    const Case cases[] = {
        {3, 0, {0, 3, 6, 9}, 2}, {3, 1, {1, 4, 7}, 0},
        {3, 2, {2, 5, 8}, 1},    {1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {25, 17, {}, 7},
    };
    for (const Case &c : cases) {
        std::vector<float> dst(10, -1.0f);
        std::int32_t dstLen = -1, phase = c.phase;
        ASSERT_EQ(ippsSampleDown_32f(src.data(), 10, dst.data(), &dstLen, c.factor, &phase),
                  kPrimOk);
        dst.resize(static_cast<std::size_t>(dstLen));
        EXPECT_EQ(dst, c.taken) << "factor " << c.factor << " phase " << c.phase;
        EXPECT_EQ(phase, c.nextPhase);
    }
}

TEST(SampleDown, Errors) {
    float src[4] = {}, dst[4] = {};
    std::int32_t dstLen = 0;
    const struct {
        std::int32_t len, factor, phase;
        PrimitiveStatus status;
    } cases[] = {
        {0, 0, 5, kPrimSizeErr},          {4, 0, 0, kPrimSampleFactorErr},
        {4, -2, 0, kPrimSampleFactorErr}, {4, 1, 1, kPrimSamplePhaseErr},
        {4, 3, -1, kPrimSamplePhaseErr},  {4, 3, 3, kPrimSamplePhaseErr},
    };
    for (const auto &c : cases) {
        std::int32_t phase = c.phase;
        EXPECT_EQ(ippsSampleDown_32f(src, c.len, dst, &dstLen, c.factor, &phase), c.status);
        EXPECT_EQ(phase, c.phase);
    }
    std::int32_t phase = 0;
    EXPECT_EQ(ippsSampleDown_32f(src, 4, dst, nullptr, 2, &phase), kPrimNullPtr);
    EXPECT_EQ(ippsSampleDown_32f(src, 4, dst, &dstLen, 2, nullptr), kPrimNullPtr);
}

TEST(Periodicity, FindsThePeriodOfARepeatingBlock) {
    const std::vector<float> cycle = {3, -1, 4, 1, -5, 9, -2, 6};
    std::vector<float> block;
    for (int i = 0; i < 12; ++i) {
        block.insert(block.end(), cycle.begin(), cycle.end());
    }
    float value = -1;
    std::int32_t period = -1;
    ASSERT_EQ(ippsPeriodicityLSPE_32f(block.data(), 96, &value, &period, 10, 6), kPrimOk);
    EXPECT_EQ(period, 8);
    EXPECT_LT(value, 1.0f);
    EXPECT_GT(value, 0.9999f);

    std::vector<float> silence(96, 0.0f);
    ASSERT_EQ(ippsPeriodicityLSPE_32f(silence.data(), 96, &value, &period, 10, 6), kPrimOk);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(period, 0);
}

TEST(Periodicity, Errors) {
    std::vector<float> block(1025, 1.0f);
    float value = 0;
    std::int32_t period = 0;
    const struct {
        std::int32_t len, maxPeriod, minPeriod;
        PrimitiveStatus status;
    } cases[] = {
        {96, 10, 5, kPrimPeriodRangeErr},     {96, 8, 8, kPrimPeriodRangeErr},
        {1025, 100, 70, kPrimBlockLengthErr}, {100, 10, 6, kPrimBlockLengthErr},
        {96, 96, 6, kPrimBlockLengthErr},     {0, 10, 6, kPrimBlockLengthErr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(
            ippsPeriodicityLSPE_32f(block.data(), c.len, &value, &period, c.maxPeriod, c.minPeriod),
            c.status)
            << c.len << " " << c.maxPeriod << " " << c.minPeriod;
    }
    EXPECT_EQ(ippsPeriodicityLSPE_32f(block.data(), 96, nullptr, &period, 10, 5), kPrimNullPtr);
}

TEST(CompensateOffset, RemovesAConstantAndCarriesTheLastInput) {
    std::vector<float> v(5, 3.0f);
    float previous = 3.0f;
    ASSERT_EQ(ippsCompensateOffset_32f_I(v.data(), 5, &previous, 0.0f, 0.9f), kPrimOk);
    EXPECT_EQ(v, std::vector<float>(5, 0.0f));
    EXPECT_EQ(previous, 3.0f);

    std::vector<float> step = {1, 1, 2};
    previous = 0.0f;
    ASSERT_EQ(ippsCompensateOffset_32f_I(step.data(), 3, &previous, 4.0f, 0.5f), kPrimOk);
    EXPECT_EQ(step, (std::vector<float>{3, 1.5f, 1.75f})); // 1-0+2, 1-1+1.5, 2-1+0.75
    EXPECT_EQ(previous, 2.0f);

    EXPECT_EQ(ippsCompensateOffset_32f_I(step.data(), 0, &previous, 0, 0), kPrimSizeErr);
    EXPECT_EQ(ippsCompensateOffset_32f_I(step.data(), 3, nullptr, 0, 0), kPrimNullPtr);
}

} // namespace
