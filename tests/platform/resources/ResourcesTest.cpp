#include "platform/resources/Resources.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

TEST(Resources, EmbeddedFilesAreFoundByTypeAndName) {
    TResourceStream form(HInstance, "TFORM1", RT_RCDATA);
    std::string text(std::size_t(form.Size()), '\0');
    EXPECT_EQ(form.Read(text.data(), form.Size()), form.Size());
    EXPECT_EQ(text, "object Form1: TForm1\n  Caption = 'Brevanto'\nend\n");

    const auto icon = FindResourceBytes("mainicon", RT_ICON); // names ignore case
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(*icon, (std::vector<uint8_t>{0, 0, 1, 0, 1, 0}));
}

TEST(Resources, MissingResourcesAndWritesFail) {
    EXPECT_FALSE(FindResourceBytes("TForm1", RT_ICON).has_value()); // another type
    EXPECT_FALSE(FindResourceBytes("", RT_RCDATA).has_value());
    EXPECT_FALSE(FindResourceBytes("../TFORM1", RT_RCDATA).has_value());
    try {
        TResourceStream missing(HInstance, "TFORM2", RT_RCDATA);
        FAIL() << "no exception";
    } catch (const EResNotFound &e) {
        EXPECT_STREQ(e.what(), "Resource TFORM2 not found");
    }
    TResourceStream form(HInstance, "TForm1", RT_RCDATA);
    EXPECT_THROW(form.Write("x", 1), EStreamError);
}
