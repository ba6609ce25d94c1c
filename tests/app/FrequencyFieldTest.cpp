// The frequency field as the user meets it: its own rules hold for text that comes by the
// clipboard, whichever way it is pasted, and a number wider than the field scrolls.
#include "tests/app/MainWindowFixture.h"

#include "platform/stdctrls/Edit.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/PopupMenu.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// A way to paste into the focused field.
struct PastePath {
    const char *name;
    void (*paste)(platform::TEdit *field);
};

void KeyInto(platform::TEdit *field, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(field->Widget(), key, modifiers);
    platform::Application->ProcessMessages();
}

const PastePath kPastePaths[] = {
    {"Ctrl+V", [](platform::TEdit *field) { KeyInto(field, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert",
     [](platform::TEdit *field) { KeyInto(field, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"WM_PASTE", [](platform::TEdit *field) { field->Perform(platform::WM_PASTE, 0, 0); }},
    {"the context menu",
     [](platform::TEdit *field) {
         const platform::TPopupMenuHook previous =
             platform::SetPopupMenuHook([](const std::vector<platform::TPopupMenuItem> &,
                                           platform::TPoint) { return platform::WM_PASTE; });
         KeyInto(field, Qt::Key_Menu);
         platform::SetPopupMenuHook(previous);
     }},
};

TEST_F(MainWindowTest, APastedFrequencyAppliesOnEnterAndBadTextGetsTheBoxOnTab) {
    for (const PastePath &path : kPastePaths) {
        SCOPED_TRACE(path.name);
        form->sg1->SetFrequency(528.0);
        boxes.clear();
        platform::Clipboard()->SetAsText("330\r\n");
        form->FocusControl(form->edtFreq); // entering selects the whole text
        path.paste(form->edtFreq);
        EXPECT_EQ("330", form->edtFreq->Text());
        KeyInto(form->edtFreq, Qt::Key_Return);
        EXPECT_EQ(330.0, form->sg1->Frequency());

        platform::Clipboard()->SetAsText("abc");
        form->edtFreq->SelectAll();
        path.paste(form->edtFreq);
        EXPECT_EQ("abc", form->edtFreq->Text());
        KeyInto(form->edtFreq, Qt::Key_Tab);
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ("Entry Error", boxes[0].caption);
        EXPECT_EQ("", form->edtFreq->Text());
        EXPECT_EQ(form->edtFreq, form->ActiveControl());
        EXPECT_EQ(330.0, form->sg1->Frequency());
    }
    EXPECT_TRUE(Shown.empty());
}

// A page of text pasted, then Enter: the conversion message is shown once, not again for each
// control around the field, and quotes the entry shortened, so it stays a line or two however
// long the page.
TEST_F(MainWindowTest, APastedPageGetsOneConversionMessageQuotingItShortened) {
    std::string page;
    while (page.size() < 1000000)
        page += "junk 123 ";
    page.resize(1000000);
    platform::Clipboard()->SetAsText(page);
    form->FocusControl(form->edtFreq); // entering selects the whole text
    form->edtFreq->Perform(platform::WM_PASTE, 0, 0);
    ASSERT_EQ(page, form->edtFreq->Text());
    KeyInto(form->edtFreq, Qt::Key_Return);
    ASSERT_EQ(1u, Shown.size());
    const std::string message = Shown[0].substr(Shown[0].find('|') + 1);
    EXPECT_EQ("'" + page.substr(0, 40) + "\u2026' is not a valid floating point value.", message);
    EXPECT_EQ(528.0, form->sg1->Frequency());
    EXPECT_TRUE(boxes.empty());
}

// The field's look with a number three times its width, at End and at Home.
TEST_F(MainWindowTest, AWideNumberScrollsInTheField) {
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0); // a steady caret in the pictures
    platform::TEdit *field = form->edtFreq;
    form->FocusControl(field);
    field->SetText("330.000000000000000000000000000000000000000001");
    const auto picture = [&](Qt::Key key, const char *name) {
        KeyInto(field, key);
        const QImage image = form->Widget()
                                 ->grab(QRect(field->ClientOrigin().X - form->ClientOrigin().X,
                                              field->ClientOrigin().Y - form->ClientOrigin().Y,
                                              field->Width(), field->Height()))
                                 .toImage();
        if (const char *dir = std::getenv("SV_RENDER_DIR"))
            image.save(QString::fromUtf8(dir) + "/" + name);
        return image;
    };
    const QImage end = picture(Qt::Key_End, "field-end.png");
    const QImage home = picture(Qt::Key_Home, "field-home.png");
    EXPECT_NE(end, home); // the text moved under the field
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
}

} // namespace
