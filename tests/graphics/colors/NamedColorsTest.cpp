#include "graphics/colors/NamedColors.h"

#include "platform/rtl/TypeInfo.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace graphics {
namespace {

TGPColor ColorNamed(std::string_view name) {
    for (const TGPColorNamePair &pair : GPColorNames)
        if (pair.Name == name)
            return pair.Color;
    ADD_FAILURE() << "no colour " << name;
    return 0;
}

TEST(NamedColors, TableIsSortedByNameAndOpaqueButTransparent) {
    EXPECT_EQ(GPColorNames.size(), 141u);
    EXPECT_TRUE(std::is_sorted(GPColorNames.begin(), GPColorNames.end(),
                               [](const TGPColorNamePair &a, const TGPColorNamePair &b) {
                                   return platform::CompareText(a.Name, b.Name) < 0;
                               }));
    for (const TGPColorNamePair &pair : GPColorNames) {
        EXPECT_EQ(pair.Name.substr(0, 3), "acl");
        EXPECT_EQ(pair.Color >> 24, pair.Name == "aclTransparent" ? 0x00u : 0xFFu) << pair.Name;
    }
}

TEST(NamedColors, WebValuesWhereOtherColourSetsDiffer) {
    const std::pair<std::string_view, TGPColor> cases[] = {
        {"aclAliceBlue", 0xFFF0F8FF},  {"aclAqua", 0xFF00FFFF},    {"aclCyan", 0xFF00FFFF},
        {"aclFuchsia", 0xFFFF00FF},    {"aclMagenta", 0xFFFF00FF}, {"aclGray", 0xFF808080},
        {"aclGreen", 0xFF008000},      {"aclMaroon", 0xFF800000},  {"aclPurple", 0xFF800080},
        {"aclBlack", 0xFF000000},      {"aclWhite", 0xFFFFFFFF},   {"aclTransparent", 0x00FFFFFF},
        {"aclYellowGreen", 0xFF9ACD32}};
    for (const auto &[name, color] : cases)
        EXPECT_EQ(ColorNamed(name), color) << name;
    EXPECT_EQ(GPColorNames.front().Name, "aclAliceBlue");
    EXPECT_EQ(GPColorNames.back().Name, "aclYellowGreen");
}

} // namespace
} // namespace graphics
