// Session start and end: version check, tokens, hooks and the allocator.

#include "platform/gdiplus/Session.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

GdiplusStartupInput VersionInput(uint32_t version) {
    return {version, nullptr, -1, 0};
}

TEST(GdiplusSession, RefusesUnknownVersionsAndNilArguments) {
    uintptr_t token = 0;
    GdiplusStartupOutput output{};
    const auto v2 = VersionInput(2);
    EXPECT_EQ(UnsupportedGdiplusVersion, GdiplusStartup(&token, &v2, &output));
    const auto v1 = VersionInput(1);
    EXPECT_EQ(InvalidParameter, GdiplusStartup(nullptr, &v1, &output));
    EXPECT_EQ(InvalidParameter, GdiplusStartup(&token, nullptr, &output));
}

TEST(GdiplusSession, NestedSessionsHaveDistinctTokensAndHooks) {
    const auto input = VersionInput(1);
    uintptr_t first = 0, second = 0;
    GdiplusStartupOutput output{};
    ASSERT_EQ(Ok, GdiplusStartup(&first, &input, &output));
    ASSERT_EQ(Ok, GdiplusStartup(&second, &input, nullptr));
    EXPECT_NE(first, second);
    ASSERT_NE(nullptr, output.NotificationHook);
    uintptr_t hookToken = 0;
    EXPECT_EQ(Ok, output.NotificationHook(&hookToken));
    output.NotificationUnhook(hookToken);
    GdiplusShutdown(second);
    GdiplusShutdown(first);
    GdiplusShutdown(first); // a second close of the same token is ignored
}

TEST(GdiplusSession, AllocatorGivesZeroedMemory) {
    auto *p = static_cast<unsigned char *>(GdipAlloc(64));
    ASSERT_NE(nullptr, p);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(0, p[i]);
    GdipFree(p);
    GdipFree(nullptr);
}

} // namespace
} // namespace platform
