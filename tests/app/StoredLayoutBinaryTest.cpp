// The program's stored layouts go to the binary form, back to text and to the same bytes again.
#include "platform/resources/Resources.h"
#include "platform/rtl/BinaryForm.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(StoredLayouts, TextToBinaryToTextToBinaryKeepsBothPairs) {
    for (const char *name : {"TForm1", "TDeviceListDialog"}) {
        const auto bytes = platform::FindResourceBytes(name, platform::RT_RCDATA);
        ASSERT_TRUE(bytes) << name;
        const std::string text(bytes->begin(), bytes->end());
        const std::string binary = platform::ObjectTextToBinary(text);
        EXPECT_EQ("TPF0", binary.substr(0, 4));
        const std::string canonical = platform::ObjectBinaryToText(binary);
        const std::string again = platform::ObjectTextToBinary(canonical);
        EXPECT_EQ(binary, again) << name;
        EXPECT_EQ(canonical, platform::ObjectBinaryToText(again)) << name;
    }
}

} // namespace
