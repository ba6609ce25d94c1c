#include "platform/ui/Clipboard.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/MainThread.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

PLATFORM_DESCRIBE(TClipboard)

namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr UINT kLastFormat = 0xFFFF;

struct FormatNames {
    std::mutex mutex;
    std::vector<QString> names; // format kFirstRegisteredFormat + i
};

FormatNames &Names() {
    static FormatNames names;
    return names;
}

const QString kTextMimeType = QStringLiteral("text/plain");

// The MIME type a format travels under; none for numbers that are neither text nor registered.
QString MimeTypeOf(UINT format) {
    if (format == CF_UNICODETEXT)
        return kTextMimeType;
    FormatNames &n = Names();
    std::lock_guard lock(n.mutex);
    if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= n.names.size())
        return {};
    const QByteArray name = QUrl::toPercentEncoding(n.names[format - kFirstRegisteredFormat]);
    return QStringLiteral("application/x-sonvexa-clipboard-") + QString::fromLatin1(name);
}

// What this program put on the clipboard since it emptied it, and the blocks the clipboard
// owns; main thread only.
struct ClipboardState {
    bool open = false;
    std::map<QString, QByteArray> pending;
    std::map<UINT, HGLOBAL> owned;
};

ClipboardState &State() {
    static ClipboardState state;
    return state;
}

QClipboard *SystemClipboard() {
    return IsMainThread() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

void Own(UINT format, HGLOBAL block) {
    HGLOBAL &slot = State().owned[format];
    if (slot != nullptr && slot != block)
        GlobalFree(slot);
    slot = block;
}

void FreeOwned() {
    for (const auto &[format, block] : State().owned)
        GlobalFree(block);
    State().owned.clear();
}

// What the clipboard keeps of a block: its bytes, or for text its UTF-8 up to the first zero.
std::optional<QByteArray> PayloadOf(UINT format, HGLOBAL block) {
    const size_t size = GlobalSize(block);
    const void *bytes = GlobalLock(block);
    if (bytes == nullptr)
        return std::nullopt;
    QByteArray copy(static_cast<const char *>(bytes), qsizetype(size));
    GlobalUnlock(block);
    if (format != CF_UNICODETEXT)
        return copy;
    const auto *units = reinterpret_cast<const char16_t *>(copy.constData());
    const qsizetype count = copy.size() / qsizetype(sizeof(char16_t));
    return QString::fromUtf16(units, std::find(units, units + count, u'\0') - units).toUtf8();
}

// Data another program or this one put there, as the bytes of a block: text in UTF-16 with its
// terminating zero. Empty when there is none.
QByteArray BlockBytesOf(const QMimeData &content, const QString &mime) {
    if (mime != kTextMimeType)
        return content.data(mime);
    const QString text = content.text();
    if (text.isEmpty())
        return {};
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), // ends in a zero
                      (text.size() + 1) * qsizetype(sizeof(char16_t)));
}

// Whether the clipboard's content holds data of a format's MIME type.
bool Holds(const QMimeData *content, const QString &mime) {
    if (content == nullptr)
        return false;
    return mime == kTextMimeType ? content->hasText() : content->hasFormat(mime);
}

} // namespace

UINT RegisterClipboardFormatW(const char16_t *name) {
    if (name == nullptr || *name == u'\0')
        return 0;
    const QString wanted = QString::fromUtf16(name);
    FormatNames &n = Names();
    std::lock_guard lock(n.mutex);
    for (std::size_t i = 0; i < n.names.size(); ++i)
        if (n.names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return kFirstRegisteredFormat + UINT(i);
    if (n.names.size() > kLastFormat - kFirstRegisteredFormat)
        return 0;
    n.names.push_back(wanted);
    return kFirstRegisteredFormat + UINT(n.names.size() - 1);
}

bool OpenClipboard(HWND) {
    if (!SystemClipboard() || State().open)
        return false;
    State().open = true;
    return true;
}

bool CloseClipboard() {
    return std::exchange(State().open, false);
}

bool EmptyClipboard() {
    QClipboard *clipboard = SystemClipboard();
    if (!clipboard || !State().open)
        return false;
    State().pending.clear();
    FreeOwned();
    clipboard->clear();
    return true;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
    QClipboard *clipboard = SystemClipboard();
    const QString mime = MimeTypeOf(format);
    if (!clipboard || !State().open || mime.isEmpty())
        return nullptr;
    const std::optional<QByteArray> bytes = PayloadOf(format, data);
    if (!bytes)
        return nullptr;
    State().pending[mime] = *bytes;
    auto *content = new QMimeData;
    for (const auto &[type, payload] : State().pending) {
        if (type == kTextMimeType)
            content->setText(QString::fromUtf8(payload)); // offered in the desktop's text types
        else
            content->setData(type, payload);
    }
    clipboard->setMimeData(content);
    Own(format, data);
    return data;
}

HGLOBAL GetClipboardData(UINT format) {
    QClipboard *clipboard = SystemClipboard();
    const QString mime = MimeTypeOf(format);
    if (!clipboard || !State().open || mime.isEmpty())
        return nullptr;
    const QMimeData *content = clipboard->mimeData();
    if (!Holds(content, mime))
        return nullptr;
    // Another program may have put anything there: the block holds exactly what came.
    const QByteArray bytes = BlockBytesOf(*content, mime);
    HGLOBAL block =
        bytes.isEmpty() ? nullptr : GlobalAlloc(GMEM_MOVEABLE, std::size_t(bytes.size()));
    if (block == nullptr)
        return nullptr;
    std::memcpy(GlobalLock(block), bytes.constData(), std::size_t(bytes.size()));
    GlobalUnlock(block);
    Own(format, block);
    return block;
}

bool IsClipboardFormatAvailable(UINT format) {
    QClipboard *clipboard = SystemClipboard();
    const QString mime = MimeTypeOf(format);
    if (!clipboard || mime.isEmpty())
        return false;
    return Holds(clipboard->mimeData(), mime);
}

void TClipboard::Open() {
    if (FOpenRefCount == 0) {
        if (!OpenClipboard(nullptr))
            throw Exception("Cannot open clipboard");
        FEmptied = false;
    }
    ++FOpenRefCount;
}

void TClipboard::Close() {
    if (FOpenRefCount == 0 || --FOpenRefCount > 0)
        return;
    CloseClipboard();
}

void TClipboard::Clear() {
    Open();
    EmptyClipboard();
    FEmptied = true;
    Close();
}

bool TClipboard::HasFormat(UINT format) const {
    return IsClipboardFormatAvailable(format);
}

void TClipboard::SetAsHandle(UINT format, HGLOBAL data) {
    Open();
    try {
        if (!FEmptied) {
            EmptyClipboard();
            FEmptied = true;
        }
        if (SetClipboardData(format, data) == nullptr)
            throw Exception("Cannot put data on the clipboard");
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

HGLOBAL TClipboard::GetAsHandle(UINT format) {
    Open();
    HGLOBAL block = GetClipboardData(format);
    Close();
    return block;
}

std::string TClipboard::AsText() {
    Open();
    std::string text;
    if (HGLOBAL block = GetClipboardData(CF_UNICODETEXT))
        text = PayloadOf(CF_UNICODETEXT, block).value_or(QByteArray()).toStdString();
    Close();
    return text;
}

void TClipboard::SetAsText(const std::string &text) {
    const QString units = QString::fromStdString(text);
    const std::size_t size = std::size_t(units.size() + 1) * sizeof(char16_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), units.utf16(), size); // with its terminating zero
    GlobalUnlock(block);
    try {
        SetAsHandle(CF_UNICODETEXT, block);
    } catch (...) {
        GlobalFree(block);
        throw;
    }
}

TClipboard *Clipboard() {
    static TClipboard *const clipboard = Create<TClipboard>();
    return clipboard;
}

} // namespace platform
