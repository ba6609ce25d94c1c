#pragma once

// The application object: title, running until terminated, processing messages, handling
// exceptions.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rtl/Object.h"

class QEventLoop;

namespace platform {

class TComponent;

/// The program's application object over the event loop: title, run until terminated, and the
/// place where exceptions escaping message handlers end up.
class TApplication {
public:
    /// Receives an exception that escaped a message handler.
    using TExceptionEvent = std::function<void(const std::exception &)>;
    /// Shows a message box with `text` under `caption`.
    using TMessagePresenter =
        std::function<void(const std::string &text, const std::string &caption)>;

    /// Prepares the object for the loop; records the calling thread as the main thread.
    void Initialize();
    /// Whether the main window carries the task-bar button (every top-level window does here).
    bool MainFormOnTaskBar() const { return FMainFormOnTaskBar; }
    /// Sets MainFormOnTaskBar.
    void SetMainFormOnTaskBar(bool value) { FMainFormOnTaskBar = value; }
    /// The application's title, the caption of its message boxes.
    const std::string &Title() const { return FTitle; }
    /// Sets Title.
    void SetTitle(std::string title) { FTitle = std::move(title); }

    /// Makes a form of class T, owned by the application, into `reference`; the first form
    /// made becomes the main form.
    template <class T> void CreateForm(T *&reference) {
        reference = Create<T>(nullptr);
        AddForm(reference);
    }
    /// Takes `form` into the application's forms (freed when Run ends, last made first); the
    /// first one becomes the main form.
    void AddForm(TComponent *form);
    /// Forgets a form that is being freed.
    void RemoveForm(TComponent *form);
    /// The main form, or null.
    TComponent *MainForm() const { return FMainForm; }
    /// How Run shows the main form; the control library installs it with the first form.
    void SetMainFormShower(std::function<void(TComponent *)> shower) {
        FShowMainForm = std::move(shower);
    }

    /// Shows the main form (when there is one), runs the message loop on the main thread until
    /// Terminate, then frees the forms; returns at once when already terminated. Raises
    /// Exception on another thread (as ProcessMessagesUntil does).
    void Run();
    /// Ends Run and every loop running under RunLoop; callable from any thread.
    void Terminate();
    /// Runs `loop` (a modal window's) on the main thread until it quits or Terminate is called;
    /// returns at once when already terminated.
    void RunLoop(QEventLoop &loop);
    /// True once Terminate was called.
    bool Terminated() const { return FTerminated.load(); }

    /// Handles the messages waiting now, then returns.
    void ProcessMessages();
    /// Handles messages on the main thread until `done` holds or `timeoutMs` pass; true when
    /// `done` holds.
    bool ProcessMessagesUntil(const std::function<bool()> &done, std::uint32_t timeoutMs);

    /// Sets the handler of escaped exceptions; when none is set they go to ShowException.
    void SetOnException(TExceptionEvent handler) { FOnException = std::move(handler); }
    /// Hands the exception being caught to OnException or ShowException; call it in a catch
    /// block. Never raises.
    void HandleException() noexcept;
    /// Shows the exception's message in a message box captioned with the title, with a full
    /// stop added when its last character sorts after '.'.
    void ShowException(const std::exception &error) noexcept;
    /// Replaces where ShowException's message box goes (tests record it); returns the previous
    /// presenter. The default is a modal message box, or standard error without a window system.
    TMessagePresenter SetExceptionPresenter(TMessagePresenter presenter);

private:
    std::atomic<bool> FTerminated{false};
    std::mutex FLoopMutex; // guards FRunningLoops against Terminate from other threads
    std::vector<QEventLoop *> FRunningLoops; // Run's loop and the modal loops inside it
    bool FMainFormOnTaskBar = false;
    std::string FTitle;
    TExceptionEvent FOnException;
    TMessagePresenter FPresenter;
    std::vector<TComponent *> FForms;
    TComponent *FMainForm = nullptr;
    std::function<void(TComponent *)> FShowMainForm;

    void FreeForms();
};

/// The program's one application object.
extern TApplication *const Application;

/// Runs a message handler for the loop: an exception escaping it goes to the application.
template <class Handler> void RunHandler(Handler &&handler) noexcept {
    try {
        handler();
    } catch (...) {
        Application->HandleException();
    }
}

} // namespace platform
