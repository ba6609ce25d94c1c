#pragma once

// The event-loop object of the process, made before start-up.

#include "platform/ui/Application.h"

#include <QApplication>
#include <QCoreApplication>

namespace platform {

/// The event-loop object of the process (QCoreApplication or QApplication). Making it
/// initialises the application object, and it hands an exception escaping any event handler
/// to the application instead of letting it leave the loop. Make it before the start-up
/// sequence runs: units make message targets and timers while they start.
template <class QtApplication> class EventLoopApplication : public QtApplication {
public:
    EventLoopApplication(int &argc, char **argv) : QtApplication(argc, argv) {
        Application->Initialize();
    }

    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return QtApplication::notify(receiver, event);
        } catch (...) {
            Application->HandleException();
            return false;
        }
    }
};

/// For programs and tests that need no window.
using CoreEventLoop = EventLoopApplication<QCoreApplication>;
/// For the program and tests with windows.
using GuiEventLoop = EventLoopApplication<QApplication>;

} // namespace platform
