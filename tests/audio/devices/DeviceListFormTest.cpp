#include "audio/devices/DeviceListForm.h"

#include <gtest/gtest.h>

namespace audio {
namespace {

using TModalResult = TLPDeviceListForm::TModalResult;

// A dialog that answers at once: it may pick an item, then closes as told.
TLPDeviceListForm::ModalRunner Answer(TModalResult result, int pick = -2,
                                      bool doubleClick = false) {
    return [=](TLPDeviceListForm &form) {
        if (pick != -2)
            form.ItemIndex = pick;
        if (doubleClick)
            form.ListBoxDblClick();
        else
            form.CloseWith(result);
    };
}

TEST(DeviceListForm, ListsNoneAndDefaultAsAsked) {
    struct Case {
        bool useNone, useDefault;
        std::vector<std::string> items;
    };
    for (const Case &c : {Case{true, true, {"None", "Default"}}, Case{false, true, {"Default"}},
                          Case{true, false, {"None"}}, Case{false, false, {}}}) {
        TLPDeviceListForm form(nullptr, c.useNone, c.useDefault);
        EXPECT_EQ(form.Items, c.items);
    }
    EXPECT_EQ(TLPDeviceListForm(nullptr).Items, (std::vector<std::string>{"None", "Default"}));
}

TEST(DeviceListForm, ExecuteSelectsTheFirstMatchIgnoringCaseElseTheFirstItem) {
    struct Case {
        const char *name;
        std::string selection;
    };
    for (const Case &c : {Case{"speakers", "Speakers"}, Case{"DEFAULT", "Default"},
                          Case{"Absent", "None"}, Case{"", "None"}}) {
        TLPDeviceListForm form(Answer(TModalResult::mrOk));
        form.Items.push_back("Speakers");
        form.Items.push_back("SPEAKERS");
        EXPECT_TRUE(form.Execute(c.name)) << c.name;
        EXPECT_EQ(form.GetSelection(), c.selection) << c.name;
    }
}

TEST(DeviceListForm, OkAndDoubleClickConfirmCancelDoesNot) {
    TLPDeviceListForm ok(Answer(TModalResult::mrOk, 1));
    EXPECT_TRUE(ok.Execute("Devices here", "None"));
    EXPECT_EQ(ok.Caption, "Devices here");
    EXPECT_EQ(ok.GetSelection(), "Default");

    TLPDeviceListForm clicked(Answer(TModalResult::mrNone, 0, true));
    EXPECT_TRUE(clicked.Execute("Default"));
    EXPECT_EQ(clicked.GetSelection(), "None");

    TLPDeviceListForm cancelled(Answer(TModalResult::mrCancel, 0));
    EXPECT_FALSE(cancelled.Execute("Default"));
    TLPDeviceListForm noDialog(nullptr);
    EXPECT_FALSE(noDialog.Execute("Default"));
}

TEST(DeviceListForm, AnEmptyListHasNoSelection) {
    TLPDeviceListForm form(Answer(TModalResult::mrOk), false, false);
    EXPECT_TRUE(form.Execute("Default"));
    EXPECT_EQ(form.ItemIndex, -1);
    EXPECT_EQ(form.GetSelection(), "");
}

} // namespace
} // namespace audio
