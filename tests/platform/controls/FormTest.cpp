#include "tests/platform/controls/ControlFixture.h"
#include "tests/support/FreshProcess.h"

#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "platform/threads/Timing.h"
#include "platform/ui/Timer.h"

#include "platform/controls/SizeConstraints.h"
#include "platform/graphics/Icon.h"
#include "platform/rtl/MemoryStream.h"

#include <QBuffer>
#include <QImageWriter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace controltest {

class TTestPage;

/// A container that keeps a list of pages and shows only its active one.
class TTestPager : public TLogControl {
    PLATFORM_CLASS(TLogControl)
    using TLogControl::TLogControl;
    std::vector<TTestPage *> pages;
    TTestPage *active = nullptr;
    TTestPage *ActivePage() const { return active; }
    void SetActivePage(TTestPage *page);
};

/// A page that joins the pager it is read into.
class TTestPage : public TLogControl {
    PLATFORM_CLASS(TLogControl)
    using TLogControl::TLogControl;
    void ReadState(TReader &reader) override {
        inherited::ReadState(reader);
        if (auto *pager = dynamic_cast<TTestPager *>(reader.Parent())) {
            pager->pages.push_back(this);
            g_log.push_back(Name() + ":JOINED");
        }
    }
};

void TTestPager::SetActivePage(TTestPage *page) {
    if (std::find(pages.begin(), pages.end(), page) == pages.end())
        return; // not one of ours
    g_log.push_back(page->Name() + ":ACTIVE");
    for (TTestPage *p : pages)
        p->SetVisible(p == page);
    active = page;
}

class TReadForm : public TForm {
    PLATFORM_CLASS(TForm)
    using TForm::TForm;
    TTestPager *pager = nullptr;
    TLogControl *button = nullptr;
    TTimer *timer = nullptr;
    std::vector<TObject *> clicks;
    TTestPage *activeAtCreate = nullptr;
    void ButtonClick(TObject *sender) { clicks.push_back(sender); }
    void FormCreate(TObject *) { activeAtCreate = pager->active; }
};

PLATFORM_DESCRIBE(TTestPager,
                  .Property("ActivePage", &TTestPager::ActivePage, &TTestPager::SetActivePage))
PLATFORM_DESCRIBE(TTestPage, )
PLATFORM_DESCRIBE(TReadForm, .Field("pager", &TReadForm::pager)
                                 .Field("button", &TReadForm::button)
                                 .Field("timer", &TReadForm::timer)
                                 .Method("ButtonClick", &TReadForm::ButtonClick)
                                 .Method("FormCreate", &TReadForm::FormCreate))

namespace {

const char kLayout[] = R"(object Form1: TReadForm
  Caption = 'Brevanto'
  ClientHeight = 150
  ClientWidth = 200
  Color = clGray
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Position = poDesktopCenter
  OnCreate = FormCreate
  object pager: TTestPager
    Width = 10
    Height = 10
    Align = alClient
    ActivePage = page2
    object page1: TTestPage
      Left = 1
      Top = 26
      Width = 198
      Height = 123
    end
    object page2: TTestPage
      Left = 1
      Top = 26
      Width = 198
      Height = 123
      object button: TLogControl
        Height = 20
        Align = alBottom
        Color = clYellow
        OnClick = ButtonClick
      end
    end
  end
  object timer: TTimer
    Interval = 50
    Left = 48
    Top = 16
  end
end
)";

class FormTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        RegisterClasses({&TTestPager::StaticClass(), &TTestPage::StaticClass(),
                         &TLogControl::StaticClass(), &TTimer::StaticClass()});
        RegisterFormLayout("TReadForm", kLayout);
    }
};

TEST_F(FormTest, AFormReadsItsLayoutWithNestedAlignedControlsColoursAndEvents) {
    TReadForm *read = Create<TReadForm>(nullptr);
    // Each page joined the pager while it was read, so the stored ActivePage found it.
    EXPECT_EQ((std::vector<std::string>{"page1:JOINED", "page2:JOINED", "page2:ACTIVE"}),
              Take({"JOINED", "ACTIVE"}));
    ASSERT_NE(nullptr, read->pager);
    EXPECT_EQ(read->pager->pages[1], read->activeAtCreate); // OnCreate ran after the fix-ups
    EXPECT_EQ("Brevanto", read->Caption());
    EXPECT_EQ(clGray, read->Color());
    EXPECT_EQ(TBorderIcons({biSystemMenu, biMinimize}), read->BorderIcons());
    EXPECT_EQ(Bounds(0, 0, 200, 150), read->pager->BoundsRect());   // alClient
    EXPECT_EQ(Bounds(0, 103, 198, 20), read->button->BoundsRect()); // alBottom in page2
    EXPECT_EQ(clYellow, read->button->Color());
    EXPECT_EQ(int32_t(16 << 16 | 48), read->timer->DesignInfo());
    EXPECT_EQ(50u, read->timer->Interval());
    read->button->OnClick(read->button);
    EXPECT_EQ(std::vector<TObject *>{read->button}, read->clicks);

    read->Show();
    Pump();
    EXPECT_TRUE(read->button->Showing());
    EXPECT_FALSE(read->pager->pages[0]->Showing());
    // Centred on the desktop, with the fixed client size.
    const QRect screen = read->Widget()->screen()->availableGeometry();
    EXPECT_EQ(screen.x() + (screen.width() - 200) / 2, read->Left());
    EXPECT_EQ(QSize(200, 150), read->Widget()->size());
    Free(read);
}

// The names of the children of `parent` in its tab order.
std::vector<std::string> TabNames(const TWinControl *parent) {
    std::vector<std::string> names;
    for (const TWinControl *control : parent->TabOrderList())
        names.push_back(control->Name());
    return names;
}

TEST_F(FormTest, StoredTabOrderAndCursorNamesSurviveAWriteAndARead) {
    RegisterClasses({&TForm::StaticClass()});
    // Stored in another order than their tab order: each keeps its stored place.
    const char text[] =
        "object Tabs: TForm\n"
        "  object c: TLogControl\n    Cursor = crHandPoint\n    TabOrder = 2\n  end\n"
        "  object b: TLogControl\n    Cursor = -11\n    TabOrder = 1\n  end\n"
        "  object a: TLogControl\n    TabOrder = 0\n  end\n"
        "end\n";
    auto *read = static_cast<TForm *>(ReadComponentText(text, nullptr));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), TabNames(read));
    EXPECT_EQ(crHandPoint, static_cast<TControl *>(read->FindComponent("c"))->Cursor());
    const std::string written = WriteComponentText(*read);
    EXPECT_EQ(std::string::npos, written.find("TabOrder = -1")) << written; // not on the form
    EXPECT_NE(std::string::npos, written.find("Cursor = crHourGlass")) << written;
    auto *again = static_cast<TForm *>(ReadComponentText(written, nullptr));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), TabNames(again));
    EXPECT_EQ(written, WriteComponentText(*again));
    Free(again);
    Free(read);
    EXPECT_THROW(ReadComponentText("object F: TForm\n  Cursor = crNoSuchCursor\nend\n", nullptr),
                 EReadError);
}

// A form starts hidden and a control shown: each writes Visible where it differs from that,
// and comes back the same from a read, a write, a read and a write.
TEST_F(FormTest, VisibleIsWrittenWhereItDiffersFromHowItStarts) {
    RegisterClasses({&TForm::StaticClass()});
    const struct {
        bool onForm;
        bool visible;
        bool written;
    } cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto &c : cases) {
        const std::string line = std::string("Visible = ") + (c.visible ? "True" : "False");
        const std::string text = c.onForm ? "object Shown: TForm\n  " + line + "\nend\n"
                                          : "object Shown: TForm\n  object c: TLogControl\n    " +
                                                line + "\n  end\nend\n";
        const auto visible = [&](TComponent *root) {
            return static_cast<TControl *>(c.onForm ? root : root->FindComponent("c"))->Visible();
        };
        TComponent *read = ReadComponentText(text, nullptr);
        EXPECT_EQ(c.visible, visible(read)) << text;
        const std::string written = WriteComponentText(*read);
        EXPECT_EQ(c.written, written.find(line) != std::string::npos) << written;
        TComponent *again = ReadComponentText(written, nullptr);
        EXPECT_EQ(c.visible, visible(again)) << written;
        EXPECT_EQ(written, WriteComponentText(*again));
        Free(again);
        Free(read);
    }
}

TEST_F(FormTest, ResizingAFormRealignsAndKeepsAnchoredDistances) {
    TLogControl *bottom = Add(form, "bottom", Bounds(0, 0, 10, 30));
    bottom->SetAlign(alBottom);
    TLogControl *corner = Add(form, "corner", Bounds(150, 20, 40, 20));
    corner->SetAnchors({akRight, akTop});
    TLogControl *wide = Add(form, "wide", Bounds(10, 60, 180, 20));
    wide->SetAnchors({akLeft, akRight, akTop});
    wide->Constraints()->SetMinWidth(100);
    ShowForm();
    form->SetBounds(form->Left(), form->Top(), 300, 200);
    EXPECT_EQ(QSize(300, 200), form->Widget()->size());
    EXPECT_EQ(Bounds(0, 170, 300, 30), bottom->BoundsRect());
    EXPECT_EQ(Bounds(250, 20, 40, 20), corner->BoundsRect());
    EXPECT_EQ(Bounds(10, 60, 280, 20), wide->BoundsRect());
    form->SetBounds(form->Left(), form->Top(), 50, 200);
    EXPECT_EQ(100, wide->Width()); // never below its minimum
}

TEST_F(FormTest, OnResizeComesOnceTheChildrenAreRealigned) {
    TLogControl *fill = Add(form, "fill", Bounds(0, 0, 10, 10));
    fill->SetAlign(alClient);
    struct Seen : TObject {
        TControl *fill = nullptr;
        std::vector<int> widths; // the child's width as each OnResize finds it
        void Resized(TObject *) { widths.push_back(fill->Width()); }
    } seen;
    seen.fill = fill;
    form->OnResize = TNotifyEvent(&seen, &Seen::Resized);
    form->SetBounds(form->Left(), form->Top(), 300, 200);
    form->SetLeft(5); // a move alone is no resize
    EXPECT_EQ(std::vector<int>{300}, seen.widths);
}

TEST_F(FormTest, ControlsAlignedToOneEdgeDockInTheOrderTheyStandIn) {
    TLogControl *a = Add(form, "a", Bounds(0, 0, 50, 10));
    TLogControl *b = Add(form, "b", Bounds(0, 0, 50, 20));
    const auto tops = [&] { return std::vector<int>{a->Top(), b->Top()}; };
    a->SetAlign(alTop);
    b->SetAlign(alTop); // aligned where a stands: the newly aligned one goes first
    EXPECT_EQ((std::vector<int>{20, 0}), tops());
    b->SetTop(100); // moved below a: second now
    EXPECT_EQ((std::vector<int>{0, 10}), tops());
    // At the bottom edge the one that reaches lowest docks nearest it.
    a->SetAlign(alBottom);
    b->SetAlign(alBottom);
    EXPECT_EQ((std::vector<int>{140, 120}), tops());
    b->SetTop(200);
    EXPECT_EQ((std::vector<int>{120, 130}), tops());
    // Realigned as a whole, by where they stand.
    form->DisableAlign();
    a->SetAlign(alLeft);
    b->SetAlign(alLeft);
    a->SetBounds(40, 0, 25, 10);
    b->SetBounds(0, 0, 30, 10);
    form->EnableAlign();
    EXPECT_EQ(0, b->Left());
    EXPECT_EQ(30, a->Left());
}

TEST_F(FormTest, CentredFormsGoOverTheMainFormOrTheirOwnerForm) {
    ASSERT_EQ(nullptr, Application->MainForm());
    Application->AddForm(form);
    ShowForm();
    TLogForm *owner = Create<TLogForm>(nullptr);
    owner->SetBounds(400, 300, 100, 80);
    owner->Show();
    struct Case {
        TPosition position;
        TComponent *ownedBy;
        TCustomForm *over;
    };
    const Case cases[] = {
        {poMainFormCenter, owner, form},
        {poOwnerFormCenter, owner, owner},
        {poOwnerFormCenter, nullptr, form}, // no owner form: over the main form
    };
    for (const Case &c : cases) {
        TLogForm *dialog = Create<TLogForm>(c.ownedBy);
        dialog->SetBounds(0, 0, 60, 40);
        dialog->SetPosition(c.position);
        dialog->Show();
        const QRect over = c.over->Widget()->geometry();
        EXPECT_EQ(Point(over.x() + (over.width() - 60) / 2, over.y() + (over.height() - 40) / 2),
                  Point(dialog->Left(), dialog->Top()))
            << "position " << c.position << " owned " << (c.ownedBy != nullptr);
        Free(dialog);
    }
    Free(owner);
    Application->RemoveForm(form);
}

TEST_F(FormTest, TheFormsIconBecomesTheWindowIcon) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&file, "ico").write(picture));
    TMemoryStream stream;
    stream.Write(file.data().constData(), file.data().size());
    stream.SetPosition(0);
    TIcon *icon = Create<TIcon>();
    icon->LoadFromStream(stream);
    ShowForm();
    EXPECT_TRUE(form->Widget()->windowIcon().isNull());
    form->SetIcon(icon);
    Free(icon);
    const QImage shown = form->Widget()->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(QColor(Qt::red), shown.pixelColor(16, 16));
}

TEST_F(FormTest, AModalFormReturnsTheResultThatClosedIt) {
    TLogForm *dialog = Create<TLogForm>(form);
    QTimer::singleShot(0, [dialog] { dialog->SetModalResult(mrOk); });
    EXPECT_EQ(mrOk, dialog->ShowModal());
    EXPECT_FALSE(dialog->Visible());
    QTimer::singleShot(0, [dialog] { dialog->Close(); });
    EXPECT_EQ(mrCancel, dialog->ShowModal());
    dialog->Show();
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    Free(dialog);
}

TEST_F(FormTest, AModalFormClosesOnlyWhenCloseQueryAgreesAndFollowsItsCloseAction) {
    TLogForm *dialog = Create<TLogForm>(form);
    struct Closing : TObject {
        int queries = 0;
        bool allow = false;
        TCloseAction action = caHide;
        bool destroyed = false;
        void Query(TObject *, bool &canClose) {
            ++queries;
            canClose = allow;
        }
        void Close(TObject *, TCloseAction &value) { value = action; }
        void Destroy(TObject *) { destroyed = true; }
    } closing;
    dialog->OnCloseQuery = TCloseQueryEvent(&closing, &Closing::Query);
    dialog->OnClose = TCloseEvent(&closing, &Closing::Close);
    dialog->OnDestroy = TNotifyEvent(&closing, &Closing::Destroy);
    // Refused: the run goes on, with its result back at mrNone, until a later result is let go.
    TModalResult afterRefusal = -1;
    QTimer::singleShot(0, [&] {
        dialog->SetModalResult(mrOk);
        QTimer::singleShot(0, [&] {
            afterRefusal = dialog->ModalResult();
            closing.allow = true;
            dialog->SetModalResult(mrYes);
        });
    });
    EXPECT_EQ(mrYes, dialog->ShowModal());
    EXPECT_EQ(2, closing.queries);
    EXPECT_EQ(mrNone, afterRefusal);
    EXPECT_FALSE(dialog->Visible());
    // caNone keeps it open too; caFree frees it once the run has returned.
    closing.action = caNone;
    QTimer::singleShot(0, [&] {
        dialog->SetModalResult(mrOk);
        QTimer::singleShot(0, [&] {
            closing.action = caFree;
            dialog->Close();
        });
    });
    EXPECT_EQ(mrCancel, dialog->ShowModal());
    EXPECT_FALSE(closing.destroyed);
    Pump();
    EXPECT_TRUE(closing.destroyed);
}

// Terminating is final for the process: the run happens in a fresh child of this test, which
// ends without freeing what the fixture made (no leak report).
TEST_F(FormTest, TerminateEndsAModalRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TLogForm *dialog = Create<TLogForm>(form);
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [] { Application->Terminate(); });
            const TModalResult result = dialog->ShowModal();
            std::_Exit(Application->Terminated() && !dialog->Visible() && result == mrCancel ? 0
                                                                                             : 1);
        },
        testing::ExitedWithCode(0), "");
    Free(dialog);
}

TEST_F(FormTest, TimersTickOnTheLoopAndTheTickCountTakesAFakeClock) {
    TTimer *timer = Create<TTimer>(form);
    struct Ticks : TObject {
        int count = 0;
        void Tick(TObject *) { ++count; }
    } ticks;
    timer->SetInterval(10);
    timer->SetOnTimer(TNotifyEvent(&ticks, &Ticks::Tick));
    EXPECT_TRUE(PumpUntil([&] { return ticks.count >= 3; }));
    timer->SetEnabled(false);
    const int stopped = ticks.count;
    Application->ProcessMessagesUntil([] { return false; }, 50);
    EXPECT_EQ(stopped, ticks.count);

    static uint32_t now = 4294967290u;
    const auto previous = SetTickCountSource([] { return now; });
    EXPECT_EQ(4294967290u, GetTickCount());
    now += 10; // wraps
    EXPECT_EQ(4u, GetTickCount());
    SetTickCountSource(previous);
}

// A program ends only once, and every later modal run of its process returns at once: the run
// happens in a fresh run of the test program.
TEST_F(FormTest, ClosingTheMainFormEndsRunAndFreesTheForms) {
    if (RanInAFreshProcess()) {
        EXPECT_FALSE(Application->Terminated()) << "the test program's loop goes on";
        return;
    }
    TLogForm *main = nullptr;
    Application->CreateForm(main);
    main->SetName("main");
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = main->Showing();
        main->Close();
    });
    Application->Run();
    EXPECT_TRUE(shown) << "shown while running";
    EXPECT_EQ(Application->MainForm(), nullptr);
}

} // namespace
} // namespace controltest
