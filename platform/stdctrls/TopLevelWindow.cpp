#include "platform/stdctrls/TopLevelWindow.h"

#include "platform/ui/MainThread.h"

#include <QGuiApplication>
#include <QWindow>

namespace platform {

bool GetFirstThreadWindowBounds(TRect &bounds) {
    if (!IsMainThread() || qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return false;
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = window->type();
        if (type != Qt::Window && type != Qt::Dialog)
            continue;
        const QRect frame = window->frameGeometry();
        bounds = Rect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1);
        return true;
    }
    return false;
}

} // namespace platform
