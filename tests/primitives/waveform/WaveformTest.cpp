#include "primitives/waveform/Waveform.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
const float kTwoPiAsFloat = static_cast<float>(kTwoPi); // lies above the double 2 pi
const float kPiAsFloat = static_cast<float>(kPi);       // lies above the double pi

using Samples = std::vector<std::int16_t>;

TEST(Tone, QuarterFrequencyAndConstantBlock) {
    Samples out(8);
    float phase = 0.0f;
    ASSERT_EQ(ippsTone_Direct_16s(out.data(), 8, 1000, 0.25f, &phase, 0), kPrimOk);
    EXPECT_EQ(out, (Samples{1000, 0, -1000, 0, 1000, 0, -1000, 0}));
    EXPECT_EQ(phase, 0.0f);
    phase = 1.0f;
    ASSERT_EQ(ippsTone_Direct_16s(out.data(), 5, 1000, 0.0f, &phase, 0), kPrimOk);
    EXPECT_EQ(out, (Samples{540, 540, 540, 540, 540, 0, -1000, 0}));
    EXPECT_EQ(phase, 1.0f);
}

TEST(Tone, FollowsTheCosineAcrossBlocks) {
    const float f = 528.0f / 44100.0f;
    float phase = 0.3f;
    Samples out(2048);
    ASSERT_EQ(ippsTone_Direct_16s(out.data(), 1024, 30000, f, &phase, 0), kPrimOk);
    ASSERT_EQ(ippsTone_Direct_16s(out.data() + 1024, 1024, 30000, f, &phase, 0), kPrimOk);
    for (int k = 0; k < 2048; ++k)
        EXPECT_NEAR(out[k], 30000 * std::cos(0.3f + kTwoPi * f * k), 1.5) << k;
}

// Checks run in a fixed order; an error writes neither the samples nor the phase.
TEST(Tone, StatusesInOrderAndErrorsWriteNothing) {
    struct Case {
        const char *name;
        bool dst, phase;
        std::int16_t m;
        float f, phi;
        std::int32_t n;
        PrimitiveStatus status;
    };
    const Case cases[] = {
        {"null phase first", false, false, 0, 0.7f, 0.0f, 0, kPrimNullPtr},
        {"magnitude before dst", false, true, 0, 0.1f, 0.0f, 4, kPrimToneMagnErr},
        {"frequency 0.5", true, true, 10, 0.5f, 0.0f, 4, kPrimToneFreqErr},
        {"negative frequency", true, true, 10, -0.1f, 0.0f, 4, kPrimToneFreqErr},
        {"NaN frequency", true, true, 10, kNaN, 0.0f, 4, kPrimToneFreqErr},
        {"phase 2 pi as float", true, true, 10, 0.1f, kTwoPiAsFloat, 4, kPrimTonePhaseErr},
        {"NaN phase", true, true, 10, 0.1f, kNaN, 4, kPrimTonePhaseErr},
        {"null dst", false, true, 10, 0.1f, 0.0f, 4, kPrimNullPtr},
        {"no samples", true, true, 10, 0.1f, 0.0f, 0, kPrimSizeErr},
    };
    for (const Case &c : cases) {
        Samples out(4, 77);
        float phase = c.phi;
        const PrimitiveStatus status = ippsTone_Direct_16s(c.dst ? out.data() : nullptr, c.n, c.m,
                                                           c.f, c.phase ? &phase : nullptr, 0);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(out, Samples(4, 77)) << c.name;
        EXPECT_EQ(std::memcmp(&phase, &c.phi, sizeof phase), 0) << c.name;
    }
}

// A phase just below 2 pi rounds up to the float above 2 pi; it is stored as 0 instead, so
// the next block is not refused.
TEST(Tone, CarriedPhaseNeverRoundsUpToTwoPi) {
    float phase = std::nextafter(kTwoPiAsFloat, 0.0f);
    std::int16_t sample = 0;
    ASSERT_EQ(ippsTone_Direct_16s(&sample, 1, 1000, 4.3e-8f, &phase, 0), kPrimOk);
    EXPECT_EQ(sample, 999);
    EXPECT_EQ(phase, 0.0f);
    EXPECT_EQ(ippsTone_Direct_16s(&sample, 1, 1000, 4.3e-8f, &phase, 0), kPrimOk);
    float trianglePhase = std::nextafter(kTwoPiAsFloat, 0.0f);
    ASSERT_EQ(ippsTriangle_Direct_16s(&sample, 1, 1000, 4.3e-8f, 0.0f, &trianglePhase), kPrimOk);
    EXPECT_EQ(trianglePhase, 0.0f);
}

TEST(Triangle, SymmetricWaveStartsAtItsPeak) {
    Samples out(9);
    float phase = 0.0f;
    ASSERT_EQ(ippsTriangle_Direct_16s(out.data(), 9, 100, 0.125f, 0.0f, &phase), kPrimOk);
    EXPECT_EQ(out, (Samples{100, 50, 0, -50, -100, -50, 0, 50, 100}));
    EXPECT_NEAR(phase, kTwoPi * 0.125 * 9 - kTwoPi, 1e-6);
    phase = 1.0f;
    ASSERT_EQ(ippsTriangle_Direct_16s(out.data(), 3, 100, 0.0f, 0.0f, &phase), kPrimOk);
    EXPECT_EQ(out[0], out[2]); // f = 0: a constant block
    EXPECT_EQ(phase, 1.0f);
}

// The ideal asymmetric triangle at each sample's phase.
double idealTriangle(double phase, double m, double asymmetry) {
    const double fall = kPi + asymmetry, rise = kPi - asymmetry;
    phase = std::fmod(phase, kTwoPi);
    return phase < fall ? m * (1 - 2 * phase / fall) : m * (2 * (phase - fall) / rise - 1);
}

TEST(Triangle, AsymmetricWavesAndSawtoothsFollowTheIdealShape) {
    for (float asymmetry : {0.5f, -1.0f, 3.1415925f, -3.1415925f}) {
        const float f = 440.0f / 44100.0f;
        float phase = 2.0f;
        Samples out(1000);
        ASSERT_EQ(ippsTriangle_Direct_16s(out.data(), 1000, 20000, f, asymmetry, &phase), kPrimOk);
        for (int k = 0; k < 1000; ++k) {
            const double ideal = idealTriangle(2.0f + kTwoPi * f * k, 20000, asymmetry);
            // Next to a sawtooth jump one sample may land on either side of the wrap.
            if (std::fabs(ideal) < 19990) {
                EXPECT_NEAR(out[k], ideal, 1.5) << asymmetry << " at " << k;
            }
        }
    }
}

TEST(Triangle, StatusesInOrder) {
    struct Case {
        const char *name;
        float f, asymmetry, phi;
        PrimitiveStatus status;
    };
    const Case cases[] = {
        {"frequency before asymmetry", 0.5f, 4.0f, 9.0f, kPrimTriangleFreqErr},
        {"asymmetry before phase", 0.1f, kPiAsFloat, 9.0f, kPrimTriangleAsymErr},
        {"minus pi as float", 0.1f, -kPiAsFloat, 0.0f, kPrimTriangleAsymErr},
        {"NaN asymmetry", 0.1f, kNaN, 0.0f, kPrimTriangleAsymErr},
        {"phase 2 pi as float", 0.1f, 0.0f, kTwoPiAsFloat, kPrimTrianglePhaseErr},
        {"NaN frequency", kNaN, 0.0f, 0.0f, kPrimTriangleFreqErr},
    };
    for (const Case &c : cases) {
        Samples out(2, 77);
        float phase = c.phi;
        EXPECT_EQ(ippsTriangle_Direct_16s(out.data(), 2, 100, c.f, c.asymmetry, &phase), c.status)
            << c.name;
        EXPECT_EQ(out, Samples(2, 77)) << c.name;
    }
    float phase = 0.0f;
    EXPECT_EQ(ippsTriangle_Direct_16s(nullptr, 2, 0, 0.1f, 0.0f, &phase), kPrimTriangleMagnErr);
    EXPECT_EQ(ippsTriangle_Direct_16s(nullptr, 2, 5, 0.1f, 0.0f, &phase), kPrimNullPtr);
    EXPECT_EQ(ippsTriangle_Direct_16s(nullptr, 2, 5, 0.1f, 0.0f, nullptr), kPrimNullPtr);
}

TEST(Ramp, RoundsHalfAwayFromZeroAndSaturates) {
    struct Case {
        float offset, slope;
        Samples expected;
    };
    const Case cases[] = {
        {-0.4f, 0.0f, {0, 0, 0}},
        {0.5f, 0.0f, {1, 1, 1}},
        {-0.5f, 0.0f, {-1, -1, -1}},
        {40000.0f, 0.0f, {32767, 32767, 32767}},
        {0.0f, -1.5f, {0, -2, -3}},
        {32766.0f, 1.0f, {32766, 32767, 32767}},
        {-32767.0f, -1.0f, {-32767, -32768, -32768}},
        {kNaN, 1.0f, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        Samples out(3);
        ASSERT_EQ(ippsVectorRamp_16s(out.data(), 3, c.offset, c.slope), kPrimOk);
        EXPECT_EQ(out, c.expected) << c.offset << ' ' << c.slope;
    }
    Samples out(1, 9);
    EXPECT_EQ(ippsVectorRamp_16s(out.data(), 0, 1.0f, 1.0f), kPrimSizeErr);
    EXPECT_EQ(ippsVectorRamp_16s(nullptr, 1, 1.0f, 1.0f), kPrimNullPtr);
    EXPECT_EQ(out[0], 9);
}

TEST(Samples16, SaturatingAddAndTwoSidedClip) {
    const Samples add = {30000, -30000, 5};
    Samples sum = {10000, -10000, -7};
    ASSERT_EQ(ippsAdd_16s_I(add.data(), sum.data(), 3), kPrimOk);
    EXPECT_EQ(sum, (Samples{32767, -32768, -2}));
    EXPECT_EQ(ippsAdd_16s_I(nullptr, sum.data(), 3), kPrimNullPtr);
    EXPECT_EQ(ippsAdd_16s_I(add.data(), sum.data(), 0), kPrimSizeErr);

    Samples clip = {-3, 0, 4, -1};
    ASSERT_EQ(ippsThreshold_LTValGTVal_16s_I(clip.data(), 4, 0, -5, 0, 5), kPrimOk);
    EXPECT_EQ(clip, (Samples{-5, 0, 5, -5}));
    EXPECT_EQ(ippsThreshold_LTValGTVal_16s_I(clip.data(), 4, 1, 0, 0, 0), kPrimThresholdOrderErr);
    EXPECT_EQ(clip, (Samples{-5, 0, 5, -5}));
    EXPECT_EQ(ippsThreshold_LTValGTVal_16s_I(nullptr, 4, 0, 0, 0, 0), kPrimNullPtr);
    EXPECT_EQ(ippsThreshold_LTValGTVal_16s_I(clip.data(), -1, 0, 0, 0, 0), kPrimSizeErr);
}

} // namespace
