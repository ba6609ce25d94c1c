#include "transforms/FIR.h"
#include "tests/support/RandomData.h"
#include "tests/transforms/Reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Filter {
    FIRState *state = nullptr;
    Filter(const std::vector<double> &taps, const double *history = nullptr) {
        EXPECT_EQ(ippsFIRInitAlloc_64f(&state, taps.data(), std::int32_t(taps.size()), history), 0);
    }
    ~Filter() { ippsFIRFree_64f(state); }
    std::vector<double> Run(const double *x, std::size_t n) {
        std::vector<double> y(n);
        EXPECT_EQ(ippsFIR_64f(x, y.data(), std::int32_t(n), state), 0);
        return y;
    }
};

/// y[n] = sum of tap[m] * x[n - m] from silence, in long double.
std::vector<double> Expected(const std::vector<double> &taps, const std::vector<double> &x) {
    std::vector<double> y(x.size());
    for (std::size_t n = 0; n < x.size(); ++n) {
        long double s = 0;
        for (std::size_t m = 0; m < taps.size() && m <= n; ++m)
            s += (long double)taps[m] * x[n - m];
        y[n] = double(s);
    }
    return y;
}

// Splitting a signal into blocks of any sizes gives the one-call result: bit for bit while
// every call is direct, up to rounding where fast convolution takes over.
TEST(FIR, BlockSplitsEqualOneCall) {
    const std::vector<std::size_t> splits = {1, 7, 4, 5, 9, 511, 512, 33, 1000, 97, 98, 700, 13};
    for (int len : {1, 3, 8, 31, 32, 33, 63, 64, 100}) {
        SCOPED_TRACE(len);
        const auto taps = RandomValues<double>(len, len);
        const auto x = RandomValues<double>(4000, 3);
        Filter whole(taps), pieces(taps);
        const auto once = whole.Run(x.data(), x.size());
        std::vector<double> split;
        for (std::size_t at = 0, i = 0; at < x.size(); ++i) {
            const std::size_t n = std::min(splits[i % splits.size()], x.size() - at);
            const auto part = pieces.Run(x.data() + at, n);
            split.insert(split.end(), part.begin(), part.end());
            at += n;
        }
        const double tol = 1e-13 * len;
        EXPECT_LT(reference::MaxDiff(once, Expected(taps, x)), tol);
        if (len < 32)
            EXPECT_EQ(split, once);
        else
            EXPECT_LT(reference::MaxDiff(split, once), tol);
    }
}

// Around the staging limit (taps rounded up to four, plus one) and the FFT thresholds.
TEST(FIR, BlockLengthsAroundEachLimit) {
    for (auto [len, n] : {std::pair{5, 9},
                          {5, 10},
                          {8, 9},
                          {8, 10},
                          {32, 511},
                          {32, 512},
                          {32, 97},
                          {32, 98},
                          {40, 2000}}) {
        SCOPED_TRACE(testing::Message() << len << " taps, block " << n);
        const auto taps = reference::RandomIntegers(len, len);
        const auto x = reference::RandomIntegers(3 * n, n);
        Filter f(taps);
        std::vector<double> y;
        for (int b = 0; b < 3; ++b) {
            const auto part = f.Run(x.data() + b * n, n);
            y.insert(y.end(), part.begin(), part.end());
        }
        const bool fft = len >= 32 && n >= 512;
        if (fft)
            EXPECT_LT(reference::MaxDiff(y, Expected(taps, x)), 1e-10);
        else
            EXPECT_EQ(y, Expected(taps, x)) << "direct sums of integers are exact";
    }
}

// The single-sample filter adds the same terms in the same order as the block filter.
TEST(FIR, SingleSampleEqualsBlockFilterBitForBit) {
    for (int len : {1, 2, 5, 31, 40}) {
        SCOPED_TRACE(len);
        const auto taps = RandomValues<double>(len, len + 100);
        const auto history = RandomValues<double>(len, len + 200);
        const auto x = RandomValues<double>(600, len);
        Filter block(taps, history.data()), single(taps, history.data()),
            mixed(taps, history.data());
        std::vector<double> want;
        for (std::size_t at = 0; at < x.size(); at += 100) {
            const auto part = block.Run(x.data() + at, 100); // direct: blocks below 512
            want.insert(want.end(), part.begin(), part.end());
        }
        std::vector<double> one(x.size()), mix(x.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            ASSERT_EQ(ippsFIROne_64f(x[i], &one[i], single.state), 0);
        for (std::size_t at = 0, i = 0; at < x.size(); ++i) {
            const std::size_t n =
                std::min<std::size_t>(i % 3 == 0 ? 1 : 1 + 37 * i % 90, x.size() - at);
            if (n == 1)
                ASSERT_EQ(ippsFIROne_64f(x[at], &mix[at], mixed.state), 0);
            else
                ASSERT_EQ(ippsFIR_64f(x.data() + at, mix.data() + at, std::int32_t(n), mixed.state),
                          0);
            at += n;
        }
        EXPECT_EQ(one, want);
        EXPECT_EQ(mix, want);
    }
}

TEST(FIR, HistoryAndImpulseResponse) {
    const double history[3] = {5, 6, 7};
    Filter f({0, 1, 0}, history);
    double y = 0;
    ASSERT_EQ(ippsFIROne_64f(1.0, &y, f.state), 0);
    EXPECT_EQ(y, 5) << "history[0] is the most recent past input";
    for (double oldest : {7.0, -100.0}) {
        const double h[3] = {5, 6, oldest};
        Filter sum({1, 1, 1}, h);
        ASSERT_EQ(ippsFIROne_64f(1.0, &y, sum.state), 0);
        EXPECT_EQ(y, 12) << "history[len-1] never reaches an output";
    }

    const std::vector<double> taps = {2, 3, 4, 5};
    Filter g(taps);
    std::vector<double> impulse(7, 0.0);
    impulse[0] = 1;
    EXPECT_EQ(g.Run(impulse.data(), 7), (std::vector<double>{2, 3, 4, 5, 0, 0, 0}));
    Filter single({-2.5});
    ASSERT_EQ(ippsFIROne_64f(4.0, &y, single.state), 0);
    EXPECT_EQ(y, -10);
    EXPECT_EQ(single.state->delayIndex, 0);
}

TEST(FIR, Statuses) {
    const double taps[2] = {1, 2};
    FIRState *state = reinterpret_cast<FIRState *>(0x1);
    EXPECT_EQ(ippsFIRInitAlloc_64f(nullptr, taps, 2, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsFIRInitAlloc_64f(&state, nullptr, 0, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsFIRInitAlloc_64f(&state, taps, 0, nullptr), kPrimFirLenErr);
    EXPECT_EQ(state, reinterpret_cast<FIRState *>(0x1));

    Filter f({1, 2});
    double x[4] = {1, 2, 3, 4}, y[4], one = 0;
    EXPECT_EQ(ippsFIR_64f(x, y, 4, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsFIR_64f(nullptr, y, 0, f.state), kPrimNullPtr);
    EXPECT_EQ(ippsFIR_64f(x, y, 0, f.state), kPrimSizeErr);
    EXPECT_EQ(ippsFIROne_64f(1.0, nullptr, f.state), kPrimNullPtr);
    EXPECT_EQ(ippsFIROne_64f(1.0, &one, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsFIRFree_64f(nullptr), kPrimNullPtr);

    // A state whose tag is not the single-rate one is rejected and nothing is freed.
    const std::int32_t tag = f.state->id;
    for (std::int32_t other : {0x46493137, 0x12345678}) {
        f.state->id = other;
        EXPECT_EQ(ippsFIR_64f(x, y, 4, f.state), kPrimContextMismatch);
        EXPECT_EQ(ippsFIROne_64f(1.0, &one, f.state), kPrimContextMismatch);
        EXPECT_EQ(ippsFIRFree_64f(f.state), kPrimContextMismatch);
    }
    f.state->id = kFIRTagMultiRate;
    EXPECT_EQ(ippsFIROne_64f(1.0, &one, f.state), kPrimContextMismatch);
    f.state->id = tag;
}

/// A multi-rate state made by hand (no routine builds one).
struct MultiRate {
    FIRState state{};
    std::vector<std::int32_t> table;
    std::vector<double> coefficients, delayLine;
    MultiRate(int mode, int up, int down, int history, std::vector<std::int32_t> phases,
              std::vector<double> h)
        : table(std::move(phases)), coefficients(std::move(h)), delayLine(64, 0.0) {
        state.id = kFIRTagMultiRate;
        state.mode = mode;
        state.upFactor = up;
        state.downFactor = down;
        state.historyLength = history;
        state.mode1Taps = 2;
        state.phaseTable = table.data();
        state.coefficients = coefficients.data();
        state.delayLine = delayLine.data();
    }
};

// Mode 2 with unit factors and stride is a plain filter: it adds the same terms in the same
// order as the single-rate direct filter, across calls.
TEST(FIR, MultiRateMode2IsThePlainFilter) {
    const auto taps = RandomValues<double>(6, 1);
    std::vector<double> h(4 * 6);
    for (int j = 0; j < 6; ++j)
        h[4 * j] = taps[5 - j];
    MultiRate m(2, 1, 1, 6, {1, 2}, h);
    Filter plain(taps);
    const auto x = RandomValues<double>(300, 2);
    for (int at = 0; at < 300; at += 100) {
        std::vector<double> y(100);
        ASSERT_EQ(ippsFIR_64f(x.data() + at, y.data(), 100, &m.state), 0);
        EXPECT_EQ(y, plain.Run(x.data() + at, 100));
    }
}

TEST(FIR, MultiRateModes1And3) {
    const std::vector<double> h = {1, 2, 3, 4, 10, 20, 30, 40};
    MultiRate one(1, 2, 2, 1, {1, 0, 2}, h);
    one.delayLine[0] = 10;
    const double x[4] = {1, 2, 3, 4};
    double y[4];
    ASSERT_EQ(ippsFIR_64f(x, y, 2, &one.state), 0);
    EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{21, 42, 63, 84}));
    EXPECT_EQ(one.delayLine[0], 4) << "the last input becomes the history";

    MultiRate three(3, 1, 1, 2, {0, 1, 2, 3, 4}, h);
    three.delayLine[0] = 5;
    three.delayLine[1] = 6;
    ASSERT_EQ(ippsFIR_64f(x, y, 4, &three.state), 0);
    EXPECT_EQ(std::vector<double>(y, y + 4), (std::vector<double>{65, 32, 63, 128}));
    EXPECT_EQ(three.delayLine[0], 3);
    EXPECT_EQ(three.delayLine[1], 4);

    // A window reaching past the call's last input leaves those terms out.
    MultiRate past(3, 1, 1, 2, {0, 1, 2, 5, 4}, h);
    ASSERT_EQ(ippsFIR_64f(x, y, 4, &past.state), 0);
    EXPECT_EQ(y[3], 4 * 4.0);
    past.state.mode = 4;
    EXPECT_EQ(ippsFIR_64f(x, y, 4, &past.state), kPrimContextMismatch);
    past.state.mode = 3;
    EXPECT_EQ(ippsFIRFree_64f(&past.state), 0) << "a state it does not own is only checked";
}

} // namespace
