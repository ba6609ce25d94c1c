#include "platform/stdctrls/GraphemeClusters.h"

#include <QTextBoundaryFinder>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::ClusterStart;
using platform::NextClusterBoundary;
using platform::PreviousClusterBoundary;

// `piece` `count` times over.
std::u16string Repeated(const std::u16string &piece, int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Whether each position of `text` is a character boundary, by the finder over the whole text.
std::vector<bool> WholeTextBoundaries(const std::u16string &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               reinterpret_cast<const QChar *>(text.data()),
                               qsizetype(text.size()));
    std::vector<bool> at(text.size() + 1, false);
    for (qsizetype p = 0; p >= 0; p = finder.toNextBoundary())
        at[std::size_t(p)] = true;
    return at;
}

const std::u16string kFlag = u"\U0001F1EB\U0001F1F7"; // two regional indicators
const std::u16string kIndicator = u"\U0001F1E9";

// Every step from every position lands where the whole text's boundaries are, whatever part of
// the text the search looks at: runs of flags longer than its window, odd and even, with text
// before and between them, and characters longer than the window whose parts join only with
// what came before them.
TEST(GraphemeClusters, BoundariesAreTheWholeTextsAtEveryPosition) {
    const struct {
        const char *name;
        std::u16string text;
    } cases[] = {
        {"20 flags and a lone indicator", Repeated(kFlag, 20) + kIndicator},
        {"a lone indicator after a letter", u"x" + kIndicator + Repeated(kFlag, 40)},
        {"two odd runs",
         Repeated(kFlag, 35) + kIndicator + u"a" + Repeated(kFlag, 35) + kIndicator},
        {"a long run", Repeated(kFlag, 300) + kIndicator},
        {"a base with many marks", u"a" + Repeated(u"\u0301", 150) + u"b"},
        {"joined pictographs", Repeated(u"\U0001F469\u200D", 40) + u"\U0001F467x"},
        {"joined with marks", u"\U0001F469" + Repeated(u"\u0301\u200D\U0001F469", 40) + u"x"},
        {"a conjunct", Repeated(u"\u0915\u094D", 80) + u"\u0915x"},
        {"pairs and marks", Repeated(u"\U0001F600e\u0301", 40)},
        {"line ends", Repeated(u"ab\r\n\r\r\n", 30)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string &text = c.text;
        const std::vector<bool> at = WholeTextBoundaries(text);
        const auto size = int32_t(text.size());
        std::vector<int32_t> next(text.size() + 1, size), previous(text.size() + 1, 0);
        for (int32_t p = size - 1; p >= 0; --p)
            next[std::size_t(p)] = at[std::size_t(p + 1)] ? p + 1 : next[std::size_t(p + 1)];
        for (int32_t p = 1; p <= size; ++p)
            previous[std::size_t(p)] =
                at[std::size_t(p - 1)] ? p - 1 : previous[std::size_t(p - 1)];
        std::vector<int32_t> differing;
        for (int32_t p = 0; p <= size; ++p) {
            const int32_t start = at[std::size_t(p)] ? p : previous[std::size_t(p)];
            if (NextClusterBoundary(text, p) != next[std::size_t(p)] ||
                PreviousClusterBoundary(text, p) != previous[std::size_t(p)] ||
                ClusterStart(text, p) != start)
                differing.push_back(p);
        }
        EXPECT_TRUE(differing.empty()) << differing.size() << " of " << size + 1
                                       << " positions differ, the first " << differing.front();
    }
}

} // namespace
