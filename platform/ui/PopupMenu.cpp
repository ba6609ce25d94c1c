#include "platform/ui/PopupMenu.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/MainThread.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <utility>

namespace platform {
namespace {

TPopupMenuHook g_popupMenuHook;

} // namespace

UINT TrackPopupMenu(const std::vector<TPopupMenuItem> &items, TPoint screen) {
    if (!IsMainThread())
        throw Exception("TrackPopupMenu runs on the main thread only.");
    NotifyModalStart();
    if (g_popupMenuHook)
        return g_popupMenuHook(items, screen);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr ||
        Application->Terminated())
        return 0;
    QMenu menu;
    UINT chosen = 0;
    for (const TPopupMenuItem &item : items) {
        if (item.Command == 0) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(QString::fromStdString(item.Caption));
        action->setEnabled(item.Enabled);
        QObject::connect(action, &QAction::triggered,
                         [&chosen, command = item.Command] { chosen = command; });
    }
    // The application's own loop, so Terminate ends the menu as it ends every modal run.
    QEventLoop loop;
    QObject::connect(&menu, &QMenu::aboutToHide, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    menu.popup(QPoint(screen.X, screen.Y));
    Application->RunLoop(loop);
    menu.hide();
    return chosen;
}

TPopupMenuHook SetPopupMenuHook(TPopupMenuHook hook) {
    std::swap(g_popupMenuHook, hook);
    return hook;
}

} // namespace platform
