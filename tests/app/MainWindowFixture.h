#pragma once

// The main window made from its stored layout and shown offscreen, playing on a capture device,
// with message boxes, pop-up menus and opened addresses recorded instead of shown.

#include "app/main/Form1.h"
#include "platform/audio/WaveBackend.h"
#include "platform/audio/backends/CaptureBackend.h"
#include "platform/shell/ShellExecute.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "tests/platform/ui/UiTestFixture.h"
#include "tests/support/Owned.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A message box the program showed.
struct ShownBox {
    std::string text;
    std::string caption;
};

class MainWindowTest : public UiTest {
protected:
    explicit MainWindowTest(std::chrono::seconds limit = std::chrono::seconds(30))
        : UiTest(limit) {}

    void SetUp() override;
    void TearDown() override;

    /// Runs the message loop for `duration`.
    static void RunFor(std::chrono::milliseconds duration);
    /// Clicks a control with the left mouse button at (x, y) in its client area.
    static void Click(platform::TControl *control, int x = 5, int y = 5);
    /// Clicks the tab of `page`.
    void ClickTab(controls::TAdvSmoothTabPage *page);
    /// Presses and releases a virtual key in `control`.
    static void PressKey(platform::TWinControl *control, platform::WPARAM key);
    /// Types `text` into the frequency field, character by character.
    void Type(const std::u16string &text);
    /// Focuses the frequency field, replaces its text, then moves the focus to Start.
    void LeaveFieldWith(const std::string &text);
    /// The left channel of what the capture device played in its last session.
    std::vector<int16_t> PlayedLeft() const;
    /// How many of the capture device's events are of `call`.
    long Calls(platform::WaveCall call) const;
    /// Pumps the loop until the device has played out every block written to it.
    bool PlayOut() const;
    /// Frames the capture device played in its last session, gaps included.
    uint64_t PlayedFrames() const;
    /// Pumps the loop until the last session played `frames` frames; false after 10 s.
    bool PlayUntil(uint64_t frames) const;
    /// The next `frames` frames of the left channel made after now, past all queued before.
    std::vector<int16_t> PlayedNext(uint64_t frames);

    std::shared_ptr<platform::CaptureBackend> backend =
        std::make_shared<platform::CaptureBackend>([] {
            platform::CaptureOptions options;
            options.waitWhenDry = true; // what plays does not hang on the machine's speed
            return options;
        }());
    std::vector<ShownBox> boxes;
    /// The pop-up menus the program opened; each is answered with `menuAnswer`.
    std::vector<std::vector<platform::TPopupMenuItem>> menus;
    platform::UINT menuAnswer = 0;
    std::vector<std::string> opened;
    Owned<app::TForm1> form;

private:
    platform::TMessageBoxHook FPreviousBoxHook;
    platform::TPopupMenuHook FPreviousMenuHook;
    platform::TShellOpenHook FPreviousShellHook;
};
