#include "transforms/Convolution.h"
#include "tests/transforms/Reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

/// The convolution in long double, and the sum of |a||b| per output as the error scale.
void Expected(const std::vector<double> &a, const std::vector<double> &b, std::vector<double> &want,
              double &scale) {
    want.assign(a.size() + b.size() - 1, 0.0);
    std::vector<long double> sum(want.size(), 0.0L);
    long double mag = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) {
            sum[i + j] += (long double)a[i] * b[j];
            mag += std::fabs((long double)a[i] * b[j]);
        }
    for (std::size_t k = 0; k < want.size(); ++k)
        want[k] = double(sum[k]);
    scale = double(mag) / double(want.size());
}

// Both sides of every threshold: direct paths are exact on integer data, FFT paths close.
TEST(Convolution, PathsAtEachThreshold) {
    const struct {
        int la, lb;
        bool direct;
    } cases[] = {
        {1, 1, true},        {100, 50, true},     {50, 100, true},   {101, 50, false},
        {31, 5000, true},    {5000, 31, true},    {31, 4096, true},  {4095, 40, false},
        {95, 32, false},     {32, 96, false},     {96, 32, false},   {4000, 1000, false},
        {20000, 200, false}, {200, 20000, false}, {300, 300, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.la << " x " << c.lb);
        const auto a = reference::RandomIntegers(c.la, c.la),
                   b = reference::RandomIntegers(c.lb, c.lb + 1);
        std::vector<double> want;
        double scale;
        Expected(a, b, want, scale);
        std::vector<double> got(want.size() + 1, 12345.0);
        ASSERT_EQ(ippsConv_64f(a.data(), c.la, b.data(), c.lb, got.data()), 0);
        EXPECT_EQ(got.back(), 12345.0) << "writes nothing past the result";
        got.pop_back();
        if (c.direct)
            EXPECT_EQ(got, want);
        else
            EXPECT_LT(reference::MaxDiff(got, want),
                      1e-13 * 20 * scale * std::sqrt(double(want.size())));
    }
}

TEST(Convolution, SmallExampleAndStatuses) {
    const double a[2] = {1, 2}, b[3] = {3, 4, 5};
    double dst[4];
    ASSERT_EQ(ippsConv_64f(a, 2, b, 3, dst), 0);
    EXPECT_EQ(std::vector<double>(dst, dst + 4), (std::vector<double>{3, 10, 13, 10}));
    EXPECT_EQ(ippsConv_64f(a, 2, b, 3, nullptr), kPrimNullPtr);
    EXPECT_EQ(ippsConv_64f(nullptr, 0, b, 3, dst), kPrimNullPtr);
    EXPECT_EQ(ippsConv_64f(a, 0, b, 3, dst), kPrimSizeErr);
    EXPECT_EQ(ippsConv_64f(a, 2, b, -1, dst), kPrimSizeErr);
}

} // namespace
