#include "transforms/fft/Transform128.h"
#include "tests/support/RandomData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The build with eight lanes per vector gives the bits of the one with four, both directions,
// scaled or not, in place or not; on a CPU without it the public tests cover the only build.
TEST(Transform128, LaneCountsGiveTheSameBits) {
    if (!fft::HasWideLanes())
        GTEST_SKIP() << "this CPU runs the four-lane build only";
    const std::vector<double> x = RandomValues<double>(256, 128);
    for (bool inverse : {false, true})
        for (bool scaled : {false, true}) {
            const fft::Scaling<double> scaling{scaled, 1.0 / 128};
            auto run = [&](int lanes, bool inPlace) {
                std::vector<double> src = x, out(256);
                double *dst = inPlace ? src.data() : out.data();
                (inverse ? fft::Transform128WithLanes<true>
                         : fft::Transform128WithLanes<false>)(lanes, src.data(), dst, scaling);
                return std::vector<double>(dst, dst + 256);
            };
            const auto want = run(8, false);
            for (auto [lanes, inPlace] : {std::pair{4, false}, {4, true}, {8, true}})
                EXPECT_TRUE(run(lanes, inPlace) == want)
                    << lanes << " lanes" << (inPlace ? " in place" : "")
                    << (inverse ? " inverse" : " forward") << (scaled ? " scaled" : "");
        }
}

} // namespace
