#include "platform/ui/Clipboard.h"

#include "platform/rtl/Exceptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

HGLOBAL BlockOf(const std::string &bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

std::string BytesOf(HGLOBAL block) {
    const auto *bytes = static_cast<const char *>(GlobalLock(block));
    std::string copy(bytes, GlobalSize(block));
    GlobalUnlock(block);
    return copy;
}

// The MIME type another program would use for the format, found through the clipboard itself.
QString MimeTypeOn(UINT format) {
    Clipboard()->SetAsHandle(format, BlockOf("x"));
    return QGuiApplication::clipboard()->mimeData()->formats().value(0);
}

} // namespace

TEST(Clipboard, FormatsAreNumberedByName) {
    const UINT fill = RegisterClipboardFormatW(u"GDI+ Fill");
    EXPECT_GE(fill, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatW(u"gdi+ fill"), fill);
    EXPECT_NE(RegisterClipboardFormatW(u"Another Format"), fill);
    EXPECT_EQ(RegisterClipboardFormatW(u""), 0u);
    EXPECT_EQ(RegisterClipboardFormatW(nullptr), 0u);
}

TEST(Clipboard, RoundTripOfAPrivateFormatThroughGlobalBlocks) {
    const UINT fill = RegisterClipboardFormatW(u"GDI+ Fill");
    const UINT other = RegisterClipboardFormatW(u"Unused Format");
    const std::string stream("TPF0\x06TSaver\x00\x01\xFF", 12);
    Clipboard()->SetAsHandle(fill, BlockOf(stream));
    EXPECT_TRUE(Clipboard()->HasFormat(fill));
    EXPECT_FALSE(Clipboard()->HasFormat(other));
    const HGLOBAL first = Clipboard()->GetAsHandle(fill);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BytesOf(first), stream);
    EXPECT_EQ(Clipboard()->GetAsHandle(other), nullptr);

    // The clipboard owns what it hands out: asking again frees the earlier block.
    const HGLOBAL second = Clipboard()->GetAsHandle(fill);
    EXPECT_EQ(GlobalLock(first), nullptr);
    EXPECT_EQ(BytesOf(second), stream);

    // Formats set within one open stay together; a new set replaces both.
    Clipboard()->Open();
    Clipboard()->SetAsHandle(fill, BlockOf("a"));
    Clipboard()->SetAsHandle(other, BlockOf("bc"));
    Clipboard()->Close();
    EXPECT_EQ(BytesOf(Clipboard()->GetAsHandle(fill)), "a");
    EXPECT_EQ(BytesOf(Clipboard()->GetAsHandle(other)), "bc");
    Clipboard()->SetAsHandle(other, BlockOf("d"));
    EXPECT_FALSE(Clipboard()->HasFormat(fill));
    Clipboard()->Clear();
    EXPECT_FALSE(Clipboard()->HasFormat(other));
}

TEST(Clipboard, DataFromElsewhereComesInABlockOfExactlyItsSize) {
    const UINT fill = RegisterClipboardFormatW(u"GDI+ Fill");
    const QString mime = MimeTypeOn(fill);
    ASSERT_FALSE(mime.isEmpty());
    for (const QByteArray &foreign : {QByteArray("\x01\x02\x03", 3), QByteArray(70000, '\xEE')}) {
        auto *data = new QMimeData;
        data->setData(mime, foreign);
        QGuiApplication::clipboard()->setMimeData(data);
        const HGLOBAL block = Clipboard()->GetAsHandle(fill);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GlobalSize(block), std::size_t(foreign.size()));
        EXPECT_EQ(BytesOf(block), foreign.toStdString());
    }
    auto *empty = new QMimeData;
    empty->setData(mime, QByteArray());
    QGuiApplication::clipboard()->setMimeData(empty);
    EXPECT_EQ(Clipboard()->GetAsHandle(fill), nullptr);
}

TEST(Clipboard, ClosedClipboardAndBadArgumentsFail) {
    const UINT fill = RegisterClipboardFormatW(u"GDI+ Fill");
    HGLOBAL block = BlockOf("keep");
    EXPECT_EQ(SetClipboardData(fill, block), nullptr); // not open
    EXPECT_EQ(GetClipboardData(fill), nullptr);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_THROW(Clipboard()->Open(), Exception);
    EXPECT_EQ(SetClipboardData(2, block), nullptr); // neither text nor a registered format
    EXPECT_EQ(SetClipboardData(0xFFF0, block), nullptr);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(BytesOf(block), "keep"); // still the caller's
    GlobalFree(block);
    EXPECT_THROW(Clipboard()->SetAsHandle(fill, block), Exception); // freed block
    Clipboard()->Open(); // the clipboard object is closed again
    Clipboard()->Close();
}

TEST(Clipboard, TextTravelsAsTheDesktopsPlainText) {
    Clipboard()->SetAsText("528 \xE2\x80\x93 Hz");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("528 \xE2\x80\x93 Hz"));
    EXPECT_TRUE(Clipboard()->HasFormat(CF_UNICODETEXT));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xC3\xBC"
                                                            "330"));
    EXPECT_EQ(Clipboard()->AsText(), "\xC3\xBC"
                                     "330");
    // The block is UTF-16 with its terminating zero.
    const HGLOBAL block = Clipboard()->GetAsHandle(CF_UNICODETEXT);
    ASSERT_EQ(GlobalSize(block), 5 * sizeof(char16_t));
    const auto *units = static_cast<const char16_t *>(GlobalLock(block));
    EXPECT_EQ(std::u16string(units, 5), std::u16string(u"\u00FC330\0", 5));
    GlobalUnlock(block);
    // A block's text ends at its first zero.
    Clipboard()->SetAsHandle(CF_UNICODETEXT, BlockOf(std::string("4\0"
                                                                 "4\0\0\0"
                                                                 "1\0",
                                                                 8)));
    EXPECT_EQ(Clipboard()->AsText(), "44");
    Clipboard()->Clear();
    EXPECT_FALSE(Clipboard()->HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(Clipboard()->AsText(), "");
}
