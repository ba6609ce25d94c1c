#include "tests/app/MainWindowFixture.h"

#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/MouseMessages.h"

#include <algorithm>

void MainWindowTest::SetUp() {
    UiTest::SetUp();
    platform::SelectWaveBackend(backend);
    FPreviousBoxHook = platform::SetMessageBoxHook(
        [this](const std::string &text, const std::string &caption, platform::UINT) {
            boxes.push_back({text, caption});
            return platform::IDOK;
        });
    FPreviousMenuHook = platform::SetPopupMenuHook(
        [this](const std::vector<platform::TPopupMenuItem> &items, platform::TPoint) {
            menus.push_back(items);
            return menuAnswer;
        });
    FPreviousShellHook = platform::SetShellOpenHook([this](const std::string &address) {
        opened.push_back(address);
        return true;
    });
    form.reset(platform::Create<app::TForm1>(nullptr));
    form->Show();
    platform::Application->ProcessMessages();
}

void MainWindowTest::TearDown() {
    form.reset();
    platform::SetShellOpenHook(FPreviousShellHook);
    platform::SetPopupMenuHook(FPreviousMenuHook);
    platform::SetMessageBoxHook(FPreviousBoxHook);
    platform::SelectWaveBackend(nullptr);
    UiTest::TearDown();
}

void MainWindowTest::RunFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    PumpUntil([&] { return std::chrono::steady_clock::now() >= end; });
}

void MainWindowTest::Click(platform::TControl *control, int x, int y) {
    const platform::LPARAM at = platform::MAKELPARAM(x, y);
    control->Perform(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, at);
    control->Perform(platform::WM_LBUTTONUP, 0, at);
    platform::Application->ProcessMessages();
}

void MainWindowTest::ClickTab(controls::TAdvSmoothTabPage *page) {
    const platform::TRect tab = form->pgKWZ->GetTabRect(page);
    Click(form->pgKWZ, (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
}

void MainWindowTest::PressKey(platform::TWinControl *control, platform::WPARAM key) {
    platform::PostMessage(control->Handle(), platform::WM_KEYDOWN, key, 0);
    platform::PostMessage(control->Handle(), platform::WM_KEYUP, key, 0);
    platform::Application->ProcessMessages();
}

void MainWindowTest::Type(const std::u16string &text) {
    // Posted, so each character is handled by the message loop as a typed one is.
    for (char16_t c : text)
        platform::PostMessage(form->edtFreq->Handle(), platform::WM_CHAR, c, 0);
    platform::Application->ProcessMessages();
}

void MainWindowTest::LeaveFieldWith(const std::string &text) {
    form->FocusControl(form->edtFreq);
    form->edtFreq->SetText(text);
    form->FocusControl(form->btnStart);
}

std::vector<int16_t> MainWindowTest::PlayedLeft() const {
    const std::vector<platform::CaptureSession> sessions = backend->Sessions();
    std::vector<int16_t> left;
    if (sessions.empty())
        return left;
    const std::vector<uint8_t> &bytes = sessions.back().bytes;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        left.push_back(int16_t(bytes[i] | bytes[i + 1] << 8));
    return left;
}

long MainWindowTest::Calls(platform::WaveCall call) const {
    const std::vector<platform::WaveEvent> events = backend->Events();
    return long(std::count_if(events.begin(), events.end(), [&](const platform::WaveEvent &event) {
        return event.call == call;
    }));
}

bool MainWindowTest::PlayOut() const {
    return PumpUntil(
        [&] { return Calls(platform::WaveCall::Done) == Calls(platform::WaveCall::Write); });
}

uint64_t MainWindowTest::PlayedFrames() const {
    const std::vector<platform::CaptureSession> sessions = backend->Progress();
    return sessions.empty() ? 0 : sessions.back().playedFrames;
}

bool MainWindowTest::PlayUntil(uint64_t frames) const {
    return PumpUntil([&] { return PlayedFrames() >= frames; });
}

std::vector<int16_t> MainWindowTest::PlayedNext(uint64_t frames) {
    // Whatever the device holds at the change is old: count from the end of the first block
    // written after it. Blocks made while the output was busy reach the device later, in a
    // burst, so half a second more is skipped before the frames returned.
    const size_t seen = backend->Events().size();
    uint64_t first = 0;
    PumpUntil([&] {
        const std::vector<platform::CaptureSession> sessions = backend->Progress();
        if (sessions.empty())
            return false;
        const std::vector<platform::WaveEvent> events = backend->Events();
        uint64_t written = 0;
        for (size_t i = 0; i < events.size(); ++i) {
            const platform::WaveEvent &event = events[i];
            if (event.handle != sessions.back().handle)
                continue;
            if (event.call == platform::WaveCall::Open)
                written = 0; // a handle may come back in a later session
            if (event.call != platform::WaveCall::Write ||
                event.result != platform::MMSYSERR_NOERROR)
                continue;
            written += event.amount;
            if (i >= seen) {
                first = written / sessions.back().format.blockAlign + 44100 / 2;
                return true;
            }
        }
        return false;
    });
    PlayUntil(first + frames);
    std::vector<int16_t> after = PlayedLeft();
    after.erase(after.begin(), after.begin() + std::min<size_t>(after.size(), first));
    return after;
}
