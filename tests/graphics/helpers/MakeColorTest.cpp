#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/MakeRect.h"
#include "graphics/helpers/Round.h"

#include <cmath>
#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(MakeColor, ChannelsAndPlatformColours) {
    EXPECT_EQ(MakeColor(128, platform::clRed), 0x80FF0000u);
    EXPECT_EQ(MakeColor(0x12, clNone), 0x12FFFFFFu); // clNone is not special here
    EXPECT_EQ(MakeColor(1, 2, 3, 4), 0x01020304u);
    EXPECT_EQ(MakeColor(2, 3, 4), 0xFF020304u);
    const uint32_t face = platform::GetSysColor(platform::COLOR_BTNFACE);
    EXPECT_EQ(ColorToARGB(platform::clBtnFace),
              MakeColor(255, platform::GetRValue(face), platform::GetGValue(face),
                        platform::GetBValue(face)));
    EXPECT_EQ(GetAlpha(0x80FF2010), 0x80);
    EXPECT_EQ(GetRed(0x80FF2010), 0xFF);
    EXPECT_EQ(GetGreen(0x80FF2010), 0x20);
    EXPECT_EQ(GetBlue(0x80FF2010), 0x10);
    EXPECT_EQ(MakeRect(1, 2, 3, 4), (TGPRectF{1, 2, 3, 4}));
}

TEST(MakeColor, RoundingIsHalvesToEvenAndSafe) {
    const std::pair<double, int32_t> cases[] = {
        {0.5, 0},   {1.5, 2}, {2.5, 2},  {-0.5, 0},           {-1.5, -2},
        {12.5, 12}, {8.5, 8}, {9.5, 10}, {1e300, 2147483647}, {std::nan(""), 0}};
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(Round(value), rounded) << value;
}

} // namespace
} // namespace graphics
