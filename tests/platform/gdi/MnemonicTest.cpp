#include "platform/gdi/Mnemonic.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Mnemonic, OneRuleDecidesWhatShowsAndWhatIsMarked) {
    const struct {
        const char16_t *caption;
        const char16_t *shown;
        qsizetype marked;
    } cases[] = {
        {u"&Start", u"Start", 0},
        {u"S&top", u"Stop", 1},
        {u"&Play &Now", u"Play Now", 5}, // the last mark counts
        {u"a&&b", u"a&b", -1},           // "&&" is a literal '&' and marks nothing
        {u"&&&x", u"&x", 1},
        {u"a&b&&", u"ab&", 1},
        {u"Save&", u"Save", -1}, // a closing '&' drops out
        {u"&", u"", -1},
        {u"&&", u"&", -1},
        {u"", u"", -1},
        {u"&\u00fcber", u"\u00fcber", 0},
    };
    for (const auto &c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString());
        const TMnemonicText resolved = ResolveMnemonic(caption);
        EXPECT_EQ(QString::fromUtf16(c.shown), resolved.text);
        EXPECT_EQ(c.marked, resolved.marked);
    }
}

} // namespace
} // namespace platform
