#include "transforms/fft/TwoPassTransform.h"
#include "tests/support/RandomData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The build with eight lanes per vector gives the bits of the one with four at both orders, both
// directions, scaled or not, in place or not; on a CPU without it the public tests cover the only
// build.
TEST(TwoPassTransform, LaneCountsGiveTheSameBits) {
    if (!fft::HasWideLanes())
        GTEST_SKIP() << "this CPU runs the four-lane build only";
    for (int m : {6, 7}) {
        const std::size_t values = std::size_t{2} << m;
        const std::vector<double> x = RandomValues<double>(values, unsigned(m));
        for (bool inverse : {false, true})
            for (bool scaled : {false, true}) {
                const fft::Scaling<double> scaling{scaled, 2.0 / double(values)};
                auto run = [&](int lanes, bool inPlace) {
                    std::vector<double> src = x, out(values);
                    double *dst = inPlace ? src.data() : out.data();
                    (inverse ? fft::TwoPassTransformWithLanes<true>
                             : fft::TwoPassTransformWithLanes<false>)(lanes, m, src.data(), dst,
                                                                      scaling);
                    return std::vector<double>(dst, dst + values);
                };
                const auto want = run(8, false);
                for (auto [lanes, inPlace] : {std::pair{4, false}, {4, true}, {8, true}})
                    EXPECT_TRUE(run(lanes, inPlace) == want)
                        << "order " << m << ", " << lanes << " lanes"
                        << (inPlace ? " in place" : "") << (inverse ? " inverse" : " forward")
                        << (scaled ? " scaled" : "");
            }
    }
}

} // namespace
