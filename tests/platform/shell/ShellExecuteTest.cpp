#include "platform/shell/ShellExecute.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Records the addresses instead of starting a browser.
class ShellExecuteTest : public testing::Test {
protected:
    void SetUp() override {
        FPrevious = SetShellOpenHook([this](const std::string &address) {
            Opened.push_back(address);
            return Answer;
        });
    }
    void TearDown() override { SetShellOpenHook(FPrevious); }

    static std::intptr_t Open(const char16_t *operation, const char16_t *file) {
        return reinterpret_cast<std::intptr_t>(
            ShellExecuteW(nullptr, operation, file, nullptr, u"C:\\", SW_SHOW));
    }

    std::vector<std::string> Opened;
    bool Answer = true;

private:
    TShellOpenHook FPrevious;
};

} // namespace

TEST_F(ShellExecuteTest, OpenHandsTheAddressOverAndReportsSuccessAbove32) {
    EXPECT_GT(Open(u"open", u"https://www.example.com/products"), 32);
    EXPECT_GT(Open(nullptr, u"/tmp/readme.txt"), 32);
    EXPECT_EQ(Opened, (std::vector<std::string>{"https://www.example.com/products",
                                                "file:///tmp/readme.txt"}));
}

TEST_F(ShellExecuteTest, FailuresAreReportedAsCodesAndOpenNothing) {
    EXPECT_EQ(Open(u"print", u"https://www.example.com"), SE_ERR_NOASSOC);
    EXPECT_EQ(Open(u"open", nullptr), SE_ERR_NOASSOC);
    EXPECT_EQ(Open(u"open", u"  "), SE_ERR_NOASSOC);
    EXPECT_TRUE(Opened.empty());
    Answer = false; // no program takes the address
    EXPECT_EQ(Open(u"open", u"https://www.example.com"), SE_ERR_NOASSOC);
}
