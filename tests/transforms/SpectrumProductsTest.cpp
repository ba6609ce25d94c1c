#include "transforms/FFT.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Values = std::vector<double>;

// The lone real values and the pairs of each layout at even and odd lengths.
TEST(SpectrumProducts, LoneValuesAndPairsByLength) {
    const struct {
        Values permSrc, permSrcDst, perm, packSrc, packSrcDst, pack;
    } cases[] = {
        {{1}, {2}, {2}, {1}, {2}, {2}},
        {{1, 2}, {2, 3}, {2, 6}, {1, 2}, {2, 3}, {2, 6}},
        // pair (3, 4) against (5, 6): times it -9, 38; the pair's conjugate times it 39, -2
        {{1, 2, 5, 6}, {2, 3, 3, 4}, {2, 6, -9, 38}, {1, 5, 6, 2}, {2, 3, 4, 3}, {2, 39, -2, 6}},
        {{1, 5, 6, 1, 1},
         {2, 3, 4, 0, 0},
         {2, -9, 38, 0, 0},
         {1, 5, 6, 1, 1},
         {2, 3, 4, 0, 0},
         {2, 39, -2, 0, 0}},
    };
    for (auto c : cases) {
        const auto len = std::int32_t(c.perm.size());
        SCOPED_TRACE(len);
        ASSERT_EQ(MultiplyPerm(c.permSrc.data(), c.permSrcDst.data(), len), 0);
        ASSERT_EQ(MultiplyPackConjugate(c.packSrc.data(), c.packSrcDst.data(), len), 0);
        EXPECT_EQ(c.permSrcDst, c.perm);
        EXPECT_EQ(c.packSrcDst, c.pack);
    }
    double x[2] = {1, 2};
    EXPECT_EQ(MultiplyPerm(nullptr, x, 2), kPrimNullPtr);
    EXPECT_EQ(MultiplyPackConjugate(x, nullptr, 0), kPrimNullPtr);
    EXPECT_EQ(MultiplyPerm(x, x, 0), kPrimSizeErr);
}

// A spectrum times its own conjugate: |X|^2 in each pair's real part, 0 in its imaginary part.
TEST(SpectrumProducts, PackConjugateOfItselfIsThePowerSpectrum) {
    Values x = {3, -2, 1, 2, 4, 5};
    ASSERT_EQ(MultiplyPackConjugate(x.data(), x.data(), 6), 0);
    EXPECT_EQ(x, (Values{9, 5, 0, 20, 0, 25}));
}

} // namespace
