#include "platform/shell/ShellExecute.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <mutex>

namespace platform {

namespace {

struct OpenHook {
    std::mutex mutex;
    TShellOpenHook hook;
};

OpenHook &TheHook() {
    static OpenHook hook;
    return hook;
}

QString FromUtf16(const char16_t *text) {
    return text ? QString::fromUtf16(text) : QString();
}

// A web address as written, a local path as a file address.
QUrl AddressOf(const QString &file) {
    const QUrl url(file, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(file);
}

HINSTANCE Result(int code) {
    return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(code));
}

} // namespace

HINSTANCE ShellExecuteW(HWND, const char16_t *operation, const char16_t *file, const char16_t *,
                        const char16_t *, int) {
    const QString verb = FromUtf16(operation);
    const QString target = FromUtf16(file).trimmed();
    if ((!verb.isEmpty() && verb.compare(u"open", Qt::CaseInsensitive) != 0) || target.isEmpty())
        return Result(SE_ERR_NOASSOC);
    const QUrl address = AddressOf(target);
    TShellOpenHook hook;
    {
        std::lock_guard lock(TheHook().mutex);
        hook = TheHook().hook;
    }
    const bool opened =
        hook ? hook(address.toString().toStdString()) : QDesktopServices::openUrl(address);
    return Result(opened ? 42 : SE_ERR_NOASSOC);
}

TShellOpenHook SetShellOpenHook(TShellOpenHook hook) {
    std::lock_guard lock(TheHook().mutex);
    std::swap(TheHook().hook, hook);
    return hook;
}

} // namespace platform
