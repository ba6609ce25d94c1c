#include "audio/generators/Waveforms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace audio {
namespace {

TEST(Waveforms, BlockIntervalRoundsHalfToEvenAndRefusesNoInterval) {
    struct Case {
        double rate;
        int32_t block;
        std::optional<int64_t> interval;
    };
    for (const Case &c :
         {Case{44100, 1024, 232200}, Case{11025, 1024, 928798}, Case{2, 3, 14999998},
          Case{2, 1, 5000000}, Case{0, 1024, {}}, Case{44100, 0, {}}, Case{NAN, 1024, {}},
          Case{-44100, 1024, {}}, Case{1e-300, 1024, {}}, Case{1e12, 1, {}}})
        EXPECT_EQ(BlockInterval(c.rate, c.block), c.interval) << c.rate << " / " << c.block;
}

TEST(Waveforms, SamplesPerCycleRoundsHalfToEvenAndIsZeroWithoutAPeriod) {
    struct Case {
        double r;
        int32_t period;
    };
    for (const Case &c : {Case{528.0 / 44100, 84}, Case{500.0 / 11025, 22}, Case{0.4, 2},
                          Case{2.0 / 3, 2}, Case{0.25, 4}, Case{0, 0}, Case{-0.1, 0}, Case{NAN, 0},
                          Case{INFINITY, 0}, Case{3, 0}, Case{1e-12, 0}})
        EXPECT_EQ(SamplesPerCycle(c.r), c.period) << c.r;
}

TEST(Waveforms, HalfPeriodAwayWrapsOnlyAboveTwoPi) {
    EXPECT_EQ(HalfPeriodAway(0), 3.1415925f);
    EXPECT_EQ(HalfPeriodAway(4.0), static_cast<float>(4.0 + 3.141592621 - 6.283185242));
    EXPECT_EQ(HalfPeriodAway(3.141592621), static_cast<float>(6.283185242));
}

TEST(Waveforms, ToneAndTriangleAreSilentWhereThePrimitivesRefuse) {
    struct Case {
        const char *what;
        int32_t amplitude;
        double r;
        float phase;
    };
    for (const Case &c : {Case{"level 0", 0, 0.01, 0}, Case{"half the rate", 10000, 0.5, 0},
                          Case{"no rate", 10000, INFINITY, 0}, Case{"huge", 10000, 1e300, 0},
                          Case{"phase 7", 10000, 0.01, 7}}) {
        std::vector<int16_t> tone(64, 1), triangle(64, 1), square(64, 1), scratch(64);
        float p1 = c.phase, p2 = c.phase, p3 = c.phase, p4 = HalfPeriodAway(c.phase);
        FillTone(tone.data(), 64, c.amplitude, c.r, p1);
        FillTriangle(triangle.data(), 64, c.amplitude, c.r, 0, p2);
        FillSquare(square.data(), scratch.data(), 64, c.amplitude, c.r, p3, p4);
        EXPECT_EQ(tone, std::vector<int16_t>(64, 0)) << c.what;
        EXPECT_EQ(triangle, std::vector<int16_t>(64, 0)) << c.what;
        if (c.amplitude > 0) {
            EXPECT_EQ(square, std::vector<int16_t>(64, 0)) << c.what;
        }
    }
}

TEST(Waveforms, SquareIsThePositiveLevelForTheFirstHalfPeriod) {
    const double r = 528.0 / 44100;
    std::vector<int16_t> values(1024), scratch(1024);
    float phase = 0, phase1 = HalfPeriodAway(0);
    FillSquare(values.data(), scratch.data(), 1024, 10000, r, phase, phase1);
    int high = 0, low = 0;
    for (int16_t v : values) {
        high += v == 10000;
        low += v == -10000;
    }
    EXPECT_EQ(values[1], 10000);
    EXPECT_EQ(values[41], 10000);
    EXPECT_EQ(values[43], -10000);
    EXPECT_GE(high + low, 1024 - 2 * 13); // only the jumps lie between the levels
    EXPECT_NEAR(high, low, 50);
}

TEST(Waveforms, SawtoothPeriodIsOneMoreThanThePeriodAndCarriesItsPhase) {
    SawtoothState state{4, 0};
    std::vector<int16_t> block(10);
    float phase = 0;
    FillSawtooth(block.data(), 10, phase, 0.25, 4, state);
    EXPECT_EQ(block, (std::vector<int16_t>{-4, -2, 0, 2, 4, -4, -2, 0, 2, 4}));
    EXPECT_EQ(phase, 0.0f);

    block.assign(12, 99);
    FillSawtooth(block.data(), 12, phase, 0.25, 4, state);
    EXPECT_EQ(block[10], -4);
    EXPECT_EQ(block[11], -2);
    EXPECT_FLOAT_EQ(phase, 3.141592621f);
    FillSawtooth(block.data(), 12, phase, 0.25, 4, state);
    EXPECT_EQ(std::vector<int16_t>(block.begin(), block.begin() + 4),
              (std::vector<int16_t>{0, 2, 4, -4}));

    phase = 0;
    FillSawtooth(block.data(), 12, phase, 0.25, -4, state); // falling
    EXPECT_EQ(std::vector<int16_t>(block.begin(), block.begin() + 5),
              (std::vector<int16_t>{4, 2, 0, -2, -4}));
}

// A run resumed from a carried phase starts where the exact slope puts it: at 12 samples per
// period and full level, position 9 starts at 16383.5, which a float slope would put below.
TEST(Waveforms, SawtoothResumesWithTheExactSlope) {
    SawtoothState state{12, 0};
    std::vector<int16_t> block(4);
    float phase = static_cast<float>(2 * kGeneratorPi * 9 / 12);
    FillSawtooth(block.data(), 4, phase, 1.0 / 12, 32767, state);
    EXPECT_EQ(block, (std::vector<int16_t>{16384, 21845, 27306, 32767}));
}

// The period correction and the cut first run stay inside the block and write all of it
// (unwritten samples would keep a value above the level), block after block.
TEST(Waveforms, SawtoothCorrectionsStayInsideTheBlock) {
    struct Case {
        double frequency, rate;
        int32_t block, amplitude, blocks;
    };
    for (const Case &c : {Case{2500, 11000, 12, 100, 40}, Case{1000, 11600, 12, 100, 40},
                          Case{41, 44100, 1024, 10000, 60}, Case{1234.5, 8000, 7, 300, 200},
                          Case{20, 44100, 5, 20000, 500}}) {
        const double r = c.frequency / c.rate;
        SawtoothState state{SamplesPerCycle(r), 0};
        float phase = 0;
        constexpr int16_t kUnwritten = 32767, kGuard = -12345;
        for (int b = 0; b < c.blocks; ++b) {
            std::vector<int16_t> buffer(c.block + 2, kUnwritten);
            buffer.front() = buffer.back() = kGuard;
            FillSawtooth(buffer.data() + 1, c.block, phase, r, c.amplitude, state);
            ASSERT_EQ(buffer.front(), kGuard) << c.frequency << " block " << b;
            ASSERT_EQ(buffer.back(), kGuard) << c.frequency << " block " << b;
            for (int i = 1; i <= c.block; ++i)
                ASSERT_LE(std::abs(buffer[i]), c.amplitude) << c.frequency << " block " << b;
        }
    }
}

TEST(Waveforms, SawtoothPhaseOutsideOnePeriodIsHeldToIt) {
    for (float start : {-1.0f, 100.0f, NAN}) {
        SawtoothState state{4, 0};
        std::vector<int16_t> block(10, 99);
        float phase = start;
        FillSawtooth(block.data(), 10, phase, 0.25, 4, state);
        for (int16_t v : block)
            EXPECT_LE(std::abs(v), 4) << start;
        EXPECT_TRUE(phase >= 0 && phase <= 6.3f) << start;
    }
}

TEST(Waveforms, SawtoothWithoutAPeriodIsSilence) {
    for (int32_t period : {0, -3}) {
        SawtoothState state{period, 0};
        std::vector<int16_t> block(16, 5);
        float phase = 1;
        FillSawtooth(block.data(), 16, phase, 0, 1000, state);
        EXPECT_EQ(block, std::vector<int16_t>(16, 0));
    }
}

} // namespace
} // namespace audio
