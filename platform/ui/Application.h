#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

class QEventLoop;

namespace platform {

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

    /// Runs the message loop on the main thread until Terminate; returns at once when already
    /// terminated. Raises Exception on another thread (as ProcessMessagesUntil does).
    void Run();
    /// Ends Run; callable from any thread.
    void Terminate();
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
    /// Shows the exception's message in a message box captioned with the title.
    void ShowException(const std::exception &error) noexcept;
    /// Replaces where ShowException's message box goes (tests record it); returns the previous
    /// presenter. The default is a modal message box, or standard error without a window system.
    TMessagePresenter SetExceptionPresenter(TMessagePresenter presenter);

private:
    std::atomic<bool> FTerminated{false};
    std::mutex FLoopMutex; // guards FRunningLoop against Terminate from other threads
    QEventLoop *FRunningLoop = nullptr;
    bool FMainFormOnTaskBar = false;
    std::string FTitle;
    TExceptionEvent FOnException;
    TMessagePresenter FPresenter;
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
