#include "platform/stdctrls/TextWords.h"

#include <QChar>
#include <QStringView>
#include <QTextBoundaryFinder>

namespace platform {
namespace {

QTextBoundaryFinder WordFinder(const std::u16string &text) {
    return QTextBoundaryFinder(QTextBoundaryFinder::Word,
                               QStringView(text.data(), qsizetype(text.size())));
}

bool IsBlankAt(const std::u16string &text, int32_t position) {
    return position >= 0 && position < int32_t(text.size()) &&
           QChar(text[std::size_t(position)]).isSpace();
}

// Whether a boundary starts a word or mark: anything but blanks follows it.
bool StartsWord(const std::u16string &text, int32_t boundary) {
    return boundary < int32_t(text.size()) && !IsBlankAt(text, boundary);
}

} // namespace

int32_t NextWordStart(const std::u16string &text, int32_t position) {
    QTextBoundaryFinder finder = WordFinder(text);
    finder.setPosition(position);
    for (qsizetype b = finder.toNextBoundary(); b != -1; b = finder.toNextBoundary())
        if (StartsWord(text, int32_t(b)))
            return int32_t(b);
    return int32_t(text.size());
}

int32_t PreviousWordStart(const std::u16string &text, int32_t position) {
    QTextBoundaryFinder finder = WordFinder(text);
    finder.setPosition(position);
    for (qsizetype b = finder.toPreviousBoundary(); b > 0; b = finder.toPreviousBoundary())
        if (StartsWord(text, int32_t(b)))
            return int32_t(b);
    return 0;
}

TTextSpan WordSpanAt(const std::u16string &text, int32_t position) {
    if (IsBlankAt(text, position)) {
        TTextSpan blanks{position, position};
        while (IsBlankAt(text, blanks.Start - 1))
            --blanks.Start;
        while (IsBlankAt(text, blanks.Stop))
            ++blanks.Stop;
        return blanks;
    }
    QTextBoundaryFinder finder = WordFinder(text);
    finder.setPosition(position);
    const bool atStart = finder.isAtBoundary() && StartsWord(text, position);
    return {atStart ? position : PreviousWordStart(text, position), NextWordStart(text, position)};
}

} // namespace platform
