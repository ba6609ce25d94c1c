#include "app/devices/DeviceListDialog.h"
#include "tests/app/MainWindowFixture.h"

#include "platform/controls/SizeConstraints.h"
#include "platform/graphics/Icon.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/MouseMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using app::TDeviceListDialog;
using platform::PostMessage;

// The one message of the test's own target: act in the dialog now showing.
constexpr platform::UINT kAct = 0x0400;

// Input posted to a control: handled by the dialog's modal loop once it runs.
void PostClick(platform::TWinControl *control, int x, int y, platform::UINT down) {
    const platform::LPARAM at = platform::MAKELPARAM(x, y);
    PostMessage(control->Handle(), down, platform::MK_LBUTTON, at);
    PostMessage(control->Handle(), platform::WM_LBUTTONUP, 0, at);
}
void PostItemClick(TDeviceListDialog &dialog, int item) {
    PostClick(dialog.ListBox, 10, item * 13 + 5, platform::WM_LBUTTONDOWN);
}

// A key pressed and released on a control's window, as the keyboard gives it.
void Stroke(platform::TWinControl *control, Qt::Key key, char16_t character = 0) {
    const QString text = character != 0 ? QString(QChar(character)) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QApplication::sendEvent(control->Widget(), &event);
    }
}

// Saves what the dialog shows as NAME.png under SV_RENDER_DIR, when that is set.
void SavePicture(TDeviceListDialog &dialog, const char *name) {
    if (const char *dir = std::getenv("SV_RENDER_DIR"))
        dialog.Widget()->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

class DeviceListDialogTest : public MainWindowTest {
protected:
    void SetUp() override {
        backend = std::make_shared<platform::CaptureBackend>(
            platform::CaptureOptions{"", {"Capture A", "Capture B"}, true});
        MainWindowTest::SetUp();
        platform::Application->AddForm(form.get()); // the dialog opens over the main window
        // A message posted before the dialog opens is handled by its modal loop.
        FUser = platform::AllocateHWnd([this](platform::TMessage &) {
            for (int i = form->ComponentCount() - 1; i >= 0; --i)
                if (auto *dialog = dynamic_cast<TDeviceListDialog *>(form->Components(i))) {
                    shown = dialog;
                    act(*dialog);
                    return;
                }
        });
    }
    void TearDown() override {
        platform::DeallocateHWnd(FUser);
        MainWindowTest::TearDown();
    }
    // Lets the user act in the chooser of the output's device; true when a choice was confirmed.
    bool Choose(std::function<void(TDeviceListDialog &)> user) {
        act = std::move(user);
        PostMessage(FUser, kAct, 0, 0);
        return form->out1->Device()->ShowDeviceSelctDialog();
    }

    std::function<void(TDeviceListDialog &)> act;
    TDeviceListDialog *shown = nullptr;

private:
    platform::HWND FUser = nullptr;
};

TEST_F(DeviceListDialogTest, ListsTheDevicesAndAMouseChoiceReachesTheOutput) {
    std::vector<std::string> listed;
    ASSERT_TRUE(Choose([&](TDeviceListDialog &dialog) {
        for (int i = 0; i < dialog.ListBox->Items()->Count(); ++i)
            listed.push_back(dialog.ListBox->Items()->Get(i));
        EXPECT_EQ(1, dialog.ListBox->ItemIndex()); // the current device, "Default"
        EXPECT_EQ("Devices", dialog.Caption());
        EXPECT_EQ(200, dialog.Constraints()->MinWidth());
        EXPECT_EQ(160, dialog.Constraints()->MinHeight());
        EXPECT_FALSE(dialog.Icon()->Empty());
        PostItemClick(dialog, 3);
        PostClick(dialog.OKButton, 10, 10, platform::WM_LBUTTONDOWN);
    }));
    EXPECT_EQ((std::vector<std::string>{"None", "Default", "Capture A", "Capture B"}), listed);
    EXPECT_EQ("Capture B", form->out1->Device()->DeviceName());
    EXPECT_EQ(1u, form->out1->Device()->GetDeviceID());
    // Start plays on the chosen device.
    Click(form->btnStart);
    std::vector<uint64_t> devices;
    for (const platform::WaveEvent &event : backend->Events())
        if (event.call == platform::WaveCall::Open)
            devices.push_back(event.amount);
    EXPECT_EQ(std::vector<uint64_t>{1}, devices);
}

TEST_F(DeviceListDialogTest, KeysMoveTheChoiceCancelKeepsTheDeviceAndADoubleClickConfirms) {
    EXPECT_TRUE(Choose([](TDeviceListDialog &dialog) {
        PostMessage(dialog.ListBox->Handle(), platform::WM_KEYDOWN, platform::VK_DOWN, 0);
        PostClick(dialog.OKButton, 10, 10, platform::WM_LBUTTONDOWN);
    }));
    EXPECT_EQ("Capture A", form->out1->Device()->DeviceName());

    EXPECT_FALSE(Choose([](TDeviceListDialog &dialog) {
        PostItemClick(dialog, 0);
        PostClick(dialog.CancelButton, 10, 10, platform::WM_LBUTTONDOWN);
    }));
    EXPECT_EQ("Capture A", form->out1->Device()->DeviceName());

    EXPECT_TRUE(Choose([](TDeviceListDialog &dialog) {
        PostItemClick(dialog, 3);
        PostClick(dialog.ListBox, 10, 3 * 13 + 5, platform::WM_LBUTTONDBLCLK);
    }));
    EXPECT_EQ("Capture B", form->out1->Device()->DeviceName());
    ASSERT_NE(nullptr, shown);
}

TEST_F(DeviceListDialogTest, TheKeyboardAloneChoosesConfirmsAndCancels) {
    // The list has the focus: a letter picks the next device that begins with it, Return is the
    // OK button's.
    EXPECT_TRUE(Choose([](TDeviceListDialog &dialog) {
        SavePicture(dialog, "chooser-list");
        Stroke(dialog.ListBox, Qt::Key_C, u'c');
        Stroke(dialog.ListBox, Qt::Key_C, u'c');
        Stroke(dialog.ListBox, Qt::Key_Return, u'\r');
    }));
    EXPECT_EQ("Capture B", form->out1->Device()->DeviceName());
    EXPECT_FALSE(Choose([](TDeviceListDialog &dialog) {
        Stroke(dialog.ListBox, Qt::Key_Up);
        Stroke(dialog.ListBox, Qt::Key_Escape);
    }));
    // Tab reaches OK, the right arrow its neighbour Cancel, which then takes Return.
    EXPECT_FALSE(Choose([](TDeviceListDialog &dialog) {
        Stroke(dialog.ListBox, Qt::Key_Up);
        Stroke(dialog.ListBox, Qt::Key_Tab);
        Stroke(dialog.OKButton, Qt::Key_Right);
        EXPECT_TRUE(dialog.CancelButton->Focused());
        SavePicture(dialog, "chooser-cancel");
        Stroke(dialog.CancelButton, Qt::Key_Return, u'\r');
    }));
    EXPECT_EQ("Capture B", form->out1->Device()->DeviceName());
}

} // namespace
