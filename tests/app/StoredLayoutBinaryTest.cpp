// The program's stored layouts go to the binary form and come back as the same text.
#include "platform/resources/Resources.h"
#include "platform/rtl/BinaryForm.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(StoredLayouts, TextToBinaryToTextIsByteIdentical) {
    for (const char *name : {"TForm1", "TDeviceListDialog"}) {
        const auto bytes = platform::FindResourceBytes(name, platform::RT_RCDATA);
        ASSERT_TRUE(bytes) << name;
        const std::string text(bytes->begin(), bytes->end());
        const std::string binary = platform::ObjectTextToBinary(text);
        EXPECT_EQ("TPF0", binary.substr(0, 4));
        EXPECT_EQ(text, platform::ObjectBinaryToText(binary)) << name;
    }
}

} // namespace
