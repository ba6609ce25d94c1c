#include "platform/gdi/Color.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Color, SystemColoursResolveThroughTheFixedTable) {
    EXPECT_EQ(ColorToRGB(clBtnFace), TColor(0xF0F0F0));
    EXPECT_EQ(ColorToRGB(clWindow), TColor(0xFFFFFF));
    EXPECT_EQ(ColorToRGB(clWindowText), TColor(0x000000));
    EXPECT_EQ(ColorToRGB(clHighlight), TColor(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
}

TEST(Color, PlainAndSpecialValuesPassUnchanged) {
    for (TColor c : {clBlack, clRed, clMedGray, TColor(0x423800), clNone, clDefault})
        EXPECT_EQ(ColorToRGB(c), c) << std::hex << c;
}

TEST(Color, UnknownSystemIndexIsBlack) {
    for (int index : {-1, 25, 31, 255, 100000})
        EXPECT_EQ(GetSysColor(index), 0u) << index;
    EXPECT_EQ(ColorToRGB(clSystemColor | 0xC8), 0);
}

TEST(Color, ChannelsOfBgr) {
    constexpr uint32_t c = RGB(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x563412u);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
    EXPECT_EQ(clBtnFace, TColor(0xFF00000F));
}
