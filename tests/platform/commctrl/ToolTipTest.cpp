#include "platform/commctrl/ToolTip.h"
#include "platform/commctrl/CommonWindows.h"
#include "platform/commctrl/ToolTipWindow.h"
#include "platform/ui/MessageTarget.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The track bar's sequence: a tip owned by the control's window, one tool for the whole window.
class ToolTipTest : public testing::Test {
protected:
    void SetUp() override {
        tip = CreateWindowExW(0, u"Tooltips_Class32", nullptr, TTS_NOPREFIX, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                              HInstance, nullptr);
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(
            SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
        tool.cbSize = TTTOOLINFOW_ORIGINAL_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = owner;
        tool.uId = UINT_PTR(owner);
        tool.rect = Rect(0, 0, 280, 35);
        tool.hinst = HInstance;
        tool.lpszText = empty;
    }
    void TearDown() override { DestroyWindow(tip); }

    void SetText(char16_t *text) {
        tool.lpszText = text;
        SendMessage(tip, TTM_UPDATETIPTEXTW, 0, LPARAM(&tool));
    }
    ToolTipWindow *Window() const { return FindToolTipWindow(tip); }

    HWND owner = reinterpret_cast<HWND>(std::uintptr_t(0x7777));
    HWND tip = nullptr;
    TOOLINFOW tool;
    char16_t empty[1] = {};
};

} // namespace

TEST_F(ToolTipTest, ShowsTheTextWhilePoppedUpAndFollowsUpdates) {
    EXPECT_EQ(SendMessage(tip, TTM_ADDTOOLW, 0, LPARAM(&tool)), 1);
    EXPECT_EQ(SendMessage(tip, TTM_ADDTOOLW, 0, LPARAM(&tool)), 0); // the same tool again
    char16_t first[] = u"50.00";
    SetText(first);
    EXPECT_FALSE(Window()->isVisible());
    SendMessage(tip, TTM_POPUP, 0, 0);
    ASSERT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->ShownText(), u"50.00");
    const int narrow = Window()->width();

    char16_t longer[] = u"100.00 & more";
    SetText(longer); // a drag move
    EXPECT_EQ(Window()->ShownText(), u"100.00 & more");
    EXPECT_GT(Window()->width(), narrow);
    const QImage shot = Window()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, 3).rgb() & 0xFFFFFF, 0xFFFFE1u); // info background

    SendMessage(tip, TTM_POP, 0, 0); // the release
    SetText(empty);
    EXPECT_FALSE(Window()->isVisible());
    SendMessage(tip, TTM_POPUP, 0, 0); // nothing to show
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(ToolTipTest, BadRecordsAndHandlesAreRefused) {
    tool.cbSize = 12;
    EXPECT_EQ(SendMessage(tip, TTM_ADDTOOLW, 0, LPARAM(&tool)), 0);
    EXPECT_EQ(SendMessage(tip, TTM_ADDTOOLW, 0, 0), 0);
    tool.cbSize = sizeof(TOOLINFOW);
    EXPECT_EQ(SendMessage(tip, TTM_ADDTOOLW, 0, LPARAM(&tool)), 1);
    char16_t text[] = u"x";
    TOOLINFOW other = tool;
    other.uId = 99; // a tool never added
    other.lpszText = text;
    SendMessage(tip, TTM_UPDATETIPTEXTW, 0, LPARAM(&other));
    SendMessage(tip, TTM_POPUP, 0, 0);
    EXPECT_FALSE(Window()->isVisible());

    EXPECT_EQ(
        CreateWindowExW(0, u"Button", nullptr, 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_FALSE(SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    const HWND gone = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr,
                                      nullptr, nullptr);
    EXPECT_TRUE(DestroyWindow(gone));
    EXPECT_FALSE(DestroyWindow(gone));
    EXPECT_EQ(SendMessage(gone, TTM_POPUP, 0, 0), 0);
    EXPECT_EQ(FindToolTipWindow(gone), nullptr);
}
