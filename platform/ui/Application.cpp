#include "platform/ui/Application.h"

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/MainThread.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace platform {
namespace {

TApplication g_application;

void RequireMainThread(const char *what) {
    if (!IsMainThread())
        throw Exception(std::string(what) + " runs on the main thread only.");
}

void DefaultPresenter(const std::string &text, const std::string &caption) {
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
        MessageBoxW(nullptr, QString::fromStdString(text).toStdU16String(),
                    QString::fromStdString(caption).toStdU16String(), MB_OK | MB_ICONERROR);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

} // namespace

TApplication *const Application = &g_application;

void TApplication::Initialize() {
    RecordMainThread();
}

void TApplication::AddForm(TComponent *form) {
    FForms.push_back(form);
    if (FMainForm == nullptr)
        FMainForm = form;
}

void TApplication::Run() {
    RequireMainThread("Run");
    if (FMainForm != nullptr && FShowMainForm && !Terminated())
        FShowMainForm(FMainForm);
    QEventLoop loop;
    RunLoop(loop);
    FreeForms();
}

void TApplication::RunLoop(QEventLoop &loop) {
    {
        std::lock_guard lock(FLoopMutex);
        if (Terminated())
            return;
        FRunningLoops.push_back(&loop);
    }
    loop.exec();
    std::lock_guard lock(FLoopMutex);
    std::erase(FRunningLoops, &loop);
}

void TApplication::RemoveForm(TComponent *form) {
    std::erase(FForms, form);
    if (FMainForm == form)
        FMainForm = nullptr;
}

void TApplication::FreeForms() {
    FMainForm = nullptr;
    while (!FForms.empty()) {
        TComponent *form = FForms.back();
        FForms.pop_back();
        Free(form);
    }
}

void TApplication::Terminate() {
    std::lock_guard lock(FLoopMutex);
    FTerminated.store(true);
    // By name: the functor form builds a slot object on this thread that the loop's thread
    // frees, a hand-over the thread checker cannot see.
    for (QEventLoop *loop : FRunningLoops)
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool TApplication::ProcessMessagesUntil(const std::function<bool()> &done,
                                        std::uint32_t timeoutMs) {
    RequireMainThread("ProcessMessagesUntil");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Wakes the loop now and then, so a condition changed by another thread is seen.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return done();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void TApplication::HandleException() noexcept {
    try {
        throw;
    } catch (const std::exception &error) {
        try {
            if (FOnException)
                FOnException(error);
            else
                ShowException(error);
        } catch (const std::exception &inHandler) {
            ShowException(inHandler);
        } catch (...) {
            ShowException(Exception(""));
        }
    } catch (...) {
        // Not an exception object: shown with an empty message.
        ShowException(Exception(""));
    }
}

void TApplication::ShowException(const std::exception &error) noexcept {
    try {
        // A message that does not end in a stop (or a mark below it) gets one.
        std::string text = error.what();
        if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
            text += '.';
        if (FPresenter)
            FPresenter(text, FTitle);
        else
            DefaultPresenter(text, FTitle);
    } catch (...) {
        // Showing failed; there is nowhere further to report it.
    }
}

TApplication::TMessagePresenter TApplication::SetExceptionPresenter(TMessagePresenter presenter) {
    std::swap(FPresenter, presenter);
    return presenter;
}

} // namespace platform
