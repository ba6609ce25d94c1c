#include "platform/rtl/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8, ConvertsToAndFromUtf16) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"Speakers", "Speakers"},
        {u"Haut-parleurs \u00e9\u00fc", "Haut-parleurs \xc3\xa9\xc3\xbc"},
        {u"\u20ac", "\xe2\x82\xac"},
        {u"\U0001F50A", "\xf0\x9f\x94\x8a"}, // a surrogate pair
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(Utf8, BrokenInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b'}), "a\xef\xbf\xbd"
                                                                         "b");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\xef\xbf\xbd");
    EXPECT_EQ(Utf8ToUtf16("a\xff"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xe2\x82"), u"\uFFFD\uFFFD"); // cut short
    EXPECT_EQ(Utf8ToUtf16("\xc0\xaf"), u"\uFFFD\uFFFD"); // overlong
}

// A text longer than the characters asked for keeps that many whole characters, then an
// ellipsis; a sequence is never split, and a broken byte counts as one character.
TEST(Utf8, ShortenedKeepsWholeCharactersAndAddsAnEllipsis) {
    const struct {
        std::string text;
        size_t most;
        std::string shortened;
    } cases[] = {
        {"", 0, ""},
        {"", 3, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\u2026"},
        {"abcd", 0, "\u2026"},
        {"\u00e9\u00fc\u20ac\U0001F50A", 4, "\u00e9\u00fc\u20ac\U0001F50A"},
        {"\u00e9\u00fc\u20ac\U0001F50A", 3, "\u00e9\u00fc\u20ac\u2026"},
        {"\U0001F50A\U0001F50A", 1, "\U0001F50A\u2026"},
        {"a\xff\xfe"
         "b",
         3, "a\xff\xfe\u2026"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.shortened, Utf8Shortened(c.text, c.most)) << c.text << " " << c.most;
}

} // namespace
} // namespace platform
