#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/StringList.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/TopLevelWindow.h"
#include "platform/ui/ControlMessages.h"
#include "tests/platform/controls/ControlFixture.h"

#include <QBuffer>
#include <QTest>
#include <cstdlib>

namespace controltest {
namespace {

// Counts events and rewrites typed characters as the frequency field's handler does.
struct Events : TObject {
    int clicks = 0, exits = 0, doubleClicks = 0;
    void Click(TObject *) { ++clicks; }
    void Exit(TObject *) { ++exits; }
    void DoubleClick(TObject *) { ++doubleClicks; }
    void KeyPress(TObject *, char16_t &key) {
        if (key == u',')
            key = u'.';
        else if (key == u'x')
            key = 0;
    }
};

class StdCtrlsTest : public ControlTest {
protected:
    template <class T> T *Place(TWinControl *parent, TRect bounds) {
        T *control = Create<T>(form);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetParent(parent);
        return control;
    }
    static void Key(TWinControl *control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(control->Widget(), key, modifiers);
    }
    static QRgb At(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    Events events;
};

// Counts the text-change notifications a control gets.
template <class Base> class TTextWatch : public Base {
public:
    using Base::Base;
    int changes = 0;
    void WndProc(TMessage &message) override {
        if (message.Msg == CM_TEXTCHANGED)
            ++changes;
        Base::WndProc(message);
    }
};

// A JPEG of a red left half and a blue right half.
TJPEGImage *MakeJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    TMemoryStream stream;
    stream.Write(bytes.constData(), bytes.size());
    stream.Seek(0, soBeginning);
    auto *jpeg = Create<TJPEGImage>();
    jpeg->LoadFromStream(stream);
    return jpeg;
}

} // namespace

TEST_F(StdCtrlsTest, EditTypesMovesTheCaretAndSelects) {
    auto *edit = Place<TEdit>(form, Bounds(10, 10, 150, 30));
    auto *other = Place<TButton>(form, Bounds(10, 60, 75, 25));
    edit->SetText("528.00");
    edit->OnExit = TNotifyEvent(&events, &Events::Exit);
    edit->OnKeyPress = TKeyPressEvent(&events, &Events::KeyPress);
    ShowForm();
    edit->SetFocus();
    EXPECT_EQ(edit->SelLength(), 6); // entering selects all
    QTest::keyClicks(edit->Widget(), "440");
    EXPECT_EQ(edit->Text(), "440");
    Key(edit, Qt::Key_Home);
    QTest::keyClicks(edit->Widget(), "1");
    EXPECT_EQ(edit->Text(), "1440");
    Key(edit, Qt::Key_End);
    Key(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "144");
    Key(edit, Qt::Key_Left);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "14");
    EXPECT_EQ(edit->CaretPos(), 2);
    Key(edit, Qt::Key_Home, Qt::ShiftModifier); // select back to the start
    EXPECT_EQ(edit->SelLength(), 2);
    QTest::keyClicks(edit->Widget(), "1,5x"); // the handler rewrites and swallows
    EXPECT_EQ(edit->Text(), "1.5");
    Key(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 3);
    Key(edit, Qt::Key_Right); // collapses to the end
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->CaretPos(), 3);
    Key(edit, Qt::Key_Right); // stays at the end
    EXPECT_EQ(edit->CaretPos(), 3);

    EXPECT_EQ(events.exits, 0);
    other->SetFocus();
    EXPECT_EQ(events.exits, 1);
    // A click puts the caret at the nearest character boundary.
    QTest::mouseClick(edit->Widget(), Qt::LeftButton, {}, QPoint(1, 15));
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->CaretPos(), 0);
    // Text set by the program puts the caret at the start, with nothing selected.
    Key(edit, Qt::Key_End);
    edit->SetText("528.00");
    EXPECT_EQ(edit->CaretPos(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
    QTest::keyClicks(edit->Widget(), "1");
    EXPECT_EQ(edit->Text(), "1528.00");
}

TEST_F(StdCtrlsTest, ANewCaptionOrTextIsAnnouncedOnce) {
    // Sets "One", "One" again and "Two"; answers how many notifications came.
    const auto announced = [](auto *control, auto set) {
        for (const char *text : {"One", "One", "Two"})
            (control->*set)(text);
        return control->changes;
    };
    EXPECT_EQ(
        2, announced(Place<TTextWatch<TLabel>>(form, Bounds(0, 0, 50, 20)), &TLabel::SetCaption));
    EXPECT_EQ(
        2, announced(Place<TTextWatch<TButton>>(form, Bounds(0, 0, 50, 20)), &TButton::SetCaption));
    EXPECT_EQ(
        2, announced(Place<TTextWatch<TPanel>>(form, Bounds(0, 0, 50, 20)), &TPanel::SetCaption));
    EXPECT_EQ(2, announced(Place<TTextWatch<TEdit>>(form, Bounds(0, 0, 50, 20)), &TEdit::SetText));
    TTextWatch<TForm> *window = Create<TTextWatch<TForm>>(nullptr);
    EXPECT_EQ(2, announced(window, &TForm::SetCaption));
    Free(window);
}

TEST_F(StdCtrlsTest, ButtonClicksByMouseSpaceAndReturn) {
    auto *button = Place<TButton>(form, Bounds(10, 10, 80, 35));
    button->SetCaption("Start");
    button->OnClick = TNotifyEvent(&events, &Events::Click);
    ShowForm();
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(40, 17));
    EXPECT_EQ(events.clicks, 1);
    EXPECT_TRUE(button->Focused());
    // Pressed inside, released outside: no click.
    QTest::mousePress(button->Widget(), Qt::LeftButton, {}, QPoint(40, 17));
    QTest::mouseMove(form->Widget(), QPoint(150, 120));
    QTest::mouseRelease(form->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
    EXPECT_EQ(events.clicks, 1);
    Key(button, Qt::Key_Space);
    EXPECT_EQ(events.clicks, 2);
    Key(button, Qt::Key_Return);
    EXPECT_EQ(events.clicks, 3);
    // A button takes a double click as two clicks.
    QTest::mouseDClick(form->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(50, 27));
    EXPECT_EQ(events.clicks, 5);
    button->SetEnabled(false);
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(40, 17));
    EXPECT_EQ(events.clicks, 5);
}

TEST_F(StdCtrlsTest, KindsSetTheModalResultAndAnswerReturnAndEscape) {
    auto *list = Place<TListBox>(form, Bounds(0, 0, 200, 100));
    auto *panel = Place<TPanel>(form, Bounds(0, 100, 200, 50));
    auto *ok = Place<TBitBtn>(panel, Bounds(8, 8, 75, 25));
    auto *cancel = Place<TBitBtn>(panel, Bounds(96, 8, 75, 25));
    ok->SetKind(bkOK);
    cancel->SetKind(bkCancel);
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_TRUE(cancel->Cancel());
    ShowForm();
    list->SetFocus();
    Key(list, Qt::Key_Return); // the Default button answers
    EXPECT_EQ(form->ModalResult(), mrOk);
    form->SetModalResult(mrNone);
    Key(list, Qt::Key_Escape);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    form->SetModalResult(mrNone);
    QTest::mouseClick(ok->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form->ModalResult(), mrOk);
    // A Close button closes its form, in place of its OnClick.
    auto *close = Place<TBitBtn>(panel, Bounds(8, 8, 75, 25));
    close->SetKind(bkClose);
    close->OnClick = TNotifyEvent(&events, &Events::Click);
    QTest::mouseClick(close->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(events.clicks, 0);
}

TEST_F(StdCtrlsTest, TheDefaultFrameAndReturnGoToAFocusedButtonAndNeedNoModifier) {
    auto *list = Place<TListBox>(form, Bounds(0, 0, 200, 100));
    auto *ok = Place<TBitBtn>(form, Bounds(8, 108, 75, 25));
    auto *cancel = Place<TBitBtn>(form, Bounds(96, 108, 75, 25));
    ok->SetKind(bkOK);
    cancel->SetKind(bkCancel);
    ShowForm();
    const QRgb dark = QtColorOf(ColorToRGB(clWindowFrame)).rgb() & 0xFFFFFF;
    const auto framed = [&](const TButton *button) {
        return At(Grab(), button->Left(), button->Top()) == dark;
    };
    list->SetFocus();
    EXPECT_TRUE(framed(ok));
    EXPECT_FALSE(framed(cancel));
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        Key(list, Qt::Key_Return, modifier);
        Key(list, Qt::Key_Escape, modifier);
        EXPECT_EQ(form->ModalResult(), mrNone) << "with modifier " << modifier;
    }
    cancel->SetFocus(); // the focused button takes the frame and Return
    EXPECT_FALSE(framed(ok));
    EXPECT_TRUE(framed(cancel));
    Key(cancel, Qt::Key_Return);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    list->SetFocus();
    EXPECT_TRUE(framed(ok));
}

TEST_F(StdCtrlsTest, CaptionAcceleratorsClickWithAltOrFromAControlThatTakesNoCharacters) {
    auto *start = Place<TButton>(form, Bounds(10, 10, 75, 25));
    auto *stop = Place<TButton>(form, Bounds(10, 40, 75, 25));
    auto *edit = Place<TEdit>(form, Bounds(10, 70, 120, 21));
    start->SetCaption("&Start");
    stop->SetCaption("S&top && go");
    start->OnClick = TNotifyEvent(&events, &Events::Click);
    ShowForm();
    struct Case {
        TWinControl *focus;
        char key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
        const char *text;
    };
    const Case cases[] = {
        {stop, 's', {}, 1, ""},                // a button takes no characters: S is Start's
        {stop, 'S', Qt::ShiftModifier, 1, ""}, // in either case
        {edit, 's', {}, 0, "s"},               // the field takes its characters
        {edit, 's', Qt::AltModifier, 1, ""},   // with Alt the accelerator wins
        {edit, 'g', Qt::AltModifier, 0, ""},   // a doubled & marks nothing
        {edit, ' ', Qt::AltModifier, 0, ""},   // nor does Alt+Space
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " with " << c.modifiers);
        edit->SetText("");
        events.clicks = 0;
        c.focus->SetFocus();
        QTest::keyClick(c.focus->Widget(), c.key, c.modifiers);
        EXPECT_EQ(events.clicks, c.clicks);
        EXPECT_EQ(edit->Text(), c.text);
    }
    start->SetEnabled(false);
    stop->SetFocus();
    QTest::keyClick(stop->Widget(), 's');
    EXPECT_EQ(events.clicks, 0) << "a disabled button";
}

// The accelerator is the character the caption underlines: with two marks, the last.
TEST_F(StdCtrlsTest, TheAcceleratorIsTheUnderlinedCharacter) {
    auto *button = Place<TButton>(form, Bounds(10, 10, 120, 30));
    auto *single = Place<TButton>(form, Bounds(10, 50, 120, 30));
    auto *edit = Place<TEdit>(form, Bounds(10, 90, 120, 21));
    button->SetCaption("&Play &Now");
    single->SetCaption("Play &Now");
    button->OnClick = TNotifyEvent(&events, &Events::Click);
    ShowForm();
    edit->SetFocus();
    for (const auto &[key, clicks] : {std::pair{'p', 0}, std::pair{'n', 1}}) {
        events.clicks = 0;
        QTest::keyClick(edit->Widget(), key, Qt::AltModifier);
        EXPECT_EQ(clicks, events.clicks) << key;
    }
    const QImage shot = Grab();
    EXPECT_EQ(shot.copy(10, 10, 120, 30), shot.copy(10, 50, 120, 30)) << "N underlined alone";
}

TEST_F(StdCtrlsTest, ListBoxSelectsByMouseAndKeysAndScrolls) {
    auto *list = Place<TListBox>(form, Bounds(10, 10, 150, 60));
    list->SetItemHeight(13);
    for (const char *name : {"None", "Default", "Card 0", "Card 1", "Card 2", "Card 3"})
        list->Items()->Add(name);
    list->OnClick = TNotifyEvent(&events, &Events::Click);
    list->OnDblClick = TNotifyEvent(&events, &Events::DoubleClick);
    ShowForm();
    EXPECT_EQ(list->ItemIndex(), -1);
    QTest::mouseClick(list->Widget(), Qt::LeftButton, {}, QPoint(20, 2 + 13 + 5));
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(events.clicks, 1);
    Key(list, Qt::Key_End);
    EXPECT_EQ(list->ItemIndex(), 5);
    EXPECT_GT(list->TopIndex(), 0); // scrolled to show it
    Key(list, Qt::Key_Down);        // stays on the last
    EXPECT_EQ(list->ItemIndex(), 5);
    Key(list, Qt::Key_Home);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->TopIndex(), 0);
    // Through the window system: the first press selects row 1, the second is the double click.
    const int clicks = events.clicks;
    QTest::mouseDClick(form->Widget()->windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(events.doubleClicks, 1);
    EXPECT_EQ(events.clicks, clicks + 1);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->SetItemIndex(99);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->Items()->Clear();
    QTest::mouseClick(list->Widget(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(list->ItemIndex(), -1);
}

// The selection stays on its item as items go in or out before it, and goes with it.
TEST_F(StdCtrlsTest, ListBoxSelectionFollowsItsItem) {
    struct Case {
        const char *edit;
        void (*apply)(TStrings *);
        int32_t index;
    };
    const Case cases[] = {
        {"insert before", [](TStrings *s) { s->Insert(0, "X"); }, 3},
        {"insert at it", [](TStrings *s) { s->Insert(2, "X"); }, 3},
        {"add after", [](TStrings *s) { s->Add("X"); }, 2},
        {"delete before", [](TStrings *s) { s->Delete(0); }, 1},
        {"delete it", [](TStrings *s) { s->Delete(2); }, -1},
        {"clear", [](TStrings *s) { s->Clear(); }, -1},
        {"assign",
         [](TStrings *s) {
             auto *other = Create<TStringList>();
             other->SetText("A\nB\nC\nD\n");
             s->Assign(other);
             Free(other);
         },
         -1},
    };
    for (const Case &c : cases) {
        auto *list = Place<TListBox>(form, Bounds(10, 10, 150, 60));
        list->Items()->SetText("A\nB\nC\n");
        list->SetItemIndex(2); // the last, so a stale index would fall off the end
        c.apply(list->Items());
        EXPECT_EQ(list->ItemIndex(), c.index) << c.edit;
        if (list->ItemIndex() >= 0) {
            EXPECT_EQ(list->Items()->Get(list->ItemIndex()), "C") << c.edit;
        }
        Free(list);
    }
}

TEST_F(StdCtrlsTest, ListBoxTypesAheadTakesSideArrowsAndDrawsItsFocusRectangle) {
    auto *list = Place<TListBox>(form, Bounds(10, 10, 150, 60));
    auto *other = Place<TButton>(form, Bounds(10, 100, 75, 25));
    for (const char *name : {"None", "Default", "Card 0", "Card 1", "capture"})
        list->Items()->Add(name);
    ShowForm();
    // Dark pixels along the top edge of the first row, inside the frame.
    const auto dots = [&] {
        const QImage shot = Grab();
        int dark = 0;
        for (int x = 12; x < 158; ++x)
            dark += At(shot, x, 12) == 0;
        return dark;
    };
    other->SetFocus();
    EXPECT_EQ(dots(), 0);
    list->SetFocus();
    EXPECT_GT(dots(), 20) << "around the first row while none is selected";
    const struct {
        Qt::Key key;
        int32_t index;
    } cases[] = {
        {Qt::Key_C, 2},     {Qt::Key_C, 3},    {Qt::Key_C, 4}, // the next one that begins with it
        {Qt::Key_C, 2},                                        // round the list
        {Qt::Key_N, 0},     {Qt::Key_Z, 0},                    // no item: no change
        {Qt::Key_Right, 1}, {Qt::Key_Left, 0},
    };
    for (const auto &c : cases) {
        Key(list, c.key);
        EXPECT_EQ(list->ItemIndex(), c.index) << "after key " << c.key;
    }
}

TEST_F(StdCtrlsTest, ImageStretchesCentresAndKeepsItsAspect) {
    auto *image = Place<TImage>(form, Bounds(0, 0, 147, 144));
    TJPEGImage *jpeg = MakeJpeg(310, 300);
    image->Picture()->SetGraphic(jpeg);
    Free(jpeg);
    struct Case {
        bool stretch, center, proportional;
        TRect expected;
    };
    const Case cases[] = {
        {false, false, false, Rect(0, 0, 310, 300)},
        {true, false, false, Rect(0, 0, 147, 144)},
        {true, false, true, Rect(0, 0, 147, 142)},
        {false, true, true, Rect(0, 1, 147, 143)},
    };
    for (const Case &k : cases) {
        image->SetStretch(k.stretch);
        image->SetCenter(k.center);
        image->SetProportional(k.proportional);
        EXPECT_EQ(image->DestRect(), k.expected) << k.stretch << k.center << k.proportional;
    }
    image->SetStretch(true);
    image->SetProportional(false);
    image->SetCenter(false);
    ShowForm();
    const QImage shot = Grab();
    EXPECT_EQ(qRed(shot.pixel(30, 70)) > 200 && qBlue(shot.pixel(30, 70)) < 60, true);
    EXPECT_EQ(qBlue(shot.pixel(120, 70)) > 200 && qRed(shot.pixel(120, 70)) < 60, true);
    EXPECT_EQ(At(shot, 170, 70), 0xFFFFFFu); // the form beside the image
}

TEST_F(StdCtrlsTest, ControlsPaintTheirLooks) {
    form->SetBounds(100, 100, 420, 220);
    form->SetColor(clGray);
    auto *edit = Place<TEdit>(form, Bounds(10, 10, 185, 47));
    edit->SetText("528.00");
    edit->SetAlignment(taCenter);
    edit->SetBevelKind(bkSoft);
    edit->SetBevelWidth(2);
    edit->SetColor(TColor(0xC6FFFE));
    edit->Font()->SetName("Arial");
    edit->Font()->SetHeight(-32);
    auto *start = Place<TButton>(form, Bounds(10, 70, 80, 35));
    start->SetCaption("Start");
    start->Font()->SetName("Arial");
    start->Font()->SetHeight(-15);
    start->Font()->SetStyle({fsBold});
    auto *stop = Place<TButton>(form, Bounds(115, 70, 80, 35));
    stop->SetCaption("Stop");
    stop->SetFont(start->Font());
    stop->SetEnabled(false);
    auto *label = Place<TLabel>(form, Bounds(10, 115, 100, 18));
    label->Font()->SetName("Arial");
    label->Font()->SetHeight(-16);
    label->Font()->SetColor(clSilver);
    label->SetCaption("More Products");
    auto *panel = Place<TPanel>(form, Bounds(210, 160, 200, 41));
    auto *ok = Place<TBitBtn>(panel, Bounds(8, 8, 75, 25));
    ok->SetKind(bkOK);
    auto *cancel = Place<TBitBtn>(panel, Bounds(96, 8, 75, 25));
    cancel->SetKind(bkCancel);
    auto *list = Place<TListBox>(form, Bounds(210, 10, 200, 140));
    for (const char *name : {"None", "Default", "Built-in Audio Analog Stereo"})
        list->Items()->Add(name);
    list->SetItemIndex(1);
    ShowForm();
    const QImage shot = Grab();
    if (const char *dir = std::getenv("SV_RENDER_DIR"))
        shot.save(QString::fromUtf8(dir) + "/stdctrls.png");
    EXPECT_EQ(At(shot, 15, 30), 0xFEFFC6u);   // the edit's colour inside its bevel
    EXPECT_EQ(At(shot, 14, 74), 0xF0F0F0u);   // button face
    EXPECT_EQ(At(shot, 215, 160), 0xFFFFFFu); // the panel's raised bevel
    EXPECT_EQ(At(shot, 215, 35), 0x3399FFu);  // the selected item's highlight
    EXPECT_EQ(At(shot, 119, 74), 0xF0F0F0u);  // the disabled button's face
    EXPECT_EQ(At(shot, 89, 104), 0x696969u);  // the raised edge's dark corner
    EXPECT_TRUE(shot == Grab());              // a second paint looks the same: edges stay
    EXPECT_GT(label->Width(), 60);            // fitted to its text
    EXPECT_LT(label->Height(), 20);

    TRect bounds;
    EXPECT_TRUE(GetFirstThreadWindowBounds(bounds));
    EXPECT_GE(bounds.Width(), 420);
}

} // namespace controltest
