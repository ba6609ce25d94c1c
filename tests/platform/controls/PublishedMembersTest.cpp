#include "tests/platform/controls/ControlFixture.h"

#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Writer.h"

#include <QGestureEvent>
#include <QTest>
#include <QWidget>

namespace controltest {

/// A form whose methods log the drag, dock, context, activation and gesture events.
class TMembersForm : public TForm {
    PLATFORM_CLASS(TForm)
    using TForm::TForm;
    TLogControl *source = nullptr;
    TLogControl *target = nullptr;
    std::vector<std::string> seen;
    TMouseActivate activate = maActivateAndEat;

    static std::string NameOf(TObject *object) {
        auto *component = dynamic_cast<TComponent *>(object);
        return component != nullptr ? component->Name() : "nil";
    }
    void StartDrag(TObject *sender, TObject *&) { seen.push_back("start " + NameOf(sender)); }
    void EndDrag(TObject *, TObject *on, int x, int y) {
        seen.push_back("end " + NameOf(on) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void ContextPopup(TObject *, TPoint at, bool &handled) {
        seen.push_back("popup " + std::to_string(at.X) + "," + std::to_string(at.Y));
        handled = true;
    }
    void Activating(TObject *, TMouseButton button, TShiftState, int x, int y, int,
                    TMouseActivate &result) {
        seen.push_back("activate " + std::to_string(button) + " " + std::to_string(x) + "," +
                       std::to_string(y));
        result = activate;
    }
    void Over(TObject *, TObject *from, int, int, TDragState state, bool &accept) {
        if (state == dsDragEnter)
            seen.push_back("over " + NameOf(from));
        accept = true;
    }
    void Dropped(TObject *, TObject *from, int x, int y) {
        seen.push_back("drop " + NameOf(from) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void DockHover(TObject *, TObject *from, int, int, TDragState state, bool &accept) {
        if (state == dsDragEnter)
            seen.push_back("dock over " + NameOf(from));
        accept = true;
    }
    void Docked(TObject *, TObject *from, int, int) { seen.push_back("docked " + NameOf(from)); }
    void UnDock(TObject *, TControl *, TWinControl *, bool &) { seen.push_back("undock"); }
    void Gesture(TObject *, const TGestureEventInfo &info, bool &handled) {
        seen.push_back("gesture " + std::to_string(info.GestureID) + " " +
                       std::to_string(info.Distance));
        handled = true;
    }
};

PLATFORM_DESCRIBE(TMembersForm, .Field("source", &TMembersForm::source)
                                    .Field("target", &TMembersForm::target)
                                    .Method("StartDrag", &TMembersForm::StartDrag)
                                    .Method("EndDrag", &TMembersForm::EndDrag)
                                    .Method("ContextPopup", &TMembersForm::ContextPopup)
                                    .Method("Activating", &TMembersForm::Activating)
                                    .Method("Over", &TMembersForm::Over)
                                    .Method("Dropped", &TMembersForm::Dropped)
                                    .Method("DockHover", &TMembersForm::DockHover)
                                    .Method("Docked", &TMembersForm::Docked)
                                    .Method("UnDock", &TMembersForm::UnDock)
                                    .Method("Gesture", &TMembersForm::Gesture))

namespace {

const char kMembersLayout[] = R"(object MembersForm: TMembersForm
  ClientHeight = 150
  ClientWidth = 200
  object source: TLogControl
    Left = 10
    Top = 10
    Width = 40
    Height = 40
    DragCursor = crHandPoint
    DragMode = dmAutomatic
    Touch.InteractiveGestures = [igZoom, igPan]
    Touch.TabletOptions = [toPressAndHold]
    OnContextPopup = ContextPopup
    OnEndDock = EndDrag
    OnEndDrag = EndDrag
    OnGesture = Gesture
    OnMouseActivate = Activating
    OnStartDock = StartDrag
    OnStartDrag = StartDrag
  end
  object target: TLogControl
    Left = 100
    Top = 10
    Width = 40
    Height = 40
    DragKind = dkDock
    OnDockDrop = Docked
    OnDockOver = DockHover
    OnDragDrop = Dropped
    OnDragOver = Over
    OnUnDock = UnDock
  end
end
)";

class PublishedMembersTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        RegisterClasses({&TLogControl::StaticClass()});
        RegisterFormLayout("TMembersForm", kMembersLayout);
        read = Create<TMembersForm>(nullptr);
    }
    void TearDown() override {
        Free(read);
        ControlTest::TearDown();
    }
    // Drags `read->source` from inside it onto the target with the left button.
    void DragOntoTarget() {
        QTest::mousePress(read->source->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(read->Widget(), QPoint(110, 20));
        QTest::mouseMove(read->Widget(), QPoint(112, 21));
        QTest::mouseRelease(read->Widget(), Qt::LeftButton, {}, QPoint(112, 21));
    }

    TMembersForm *read = nullptr;
};

TEST_F(PublishedMembersTest, LoadAndWriteBackUnchanged) {
    TLogControl *source = read->source;
    EXPECT_EQ(crHandPoint, source->DragCursor());
    EXPECT_EQ(dmAutomatic, source->DragMode());
    EXPECT_EQ(dkDock, read->target->DragKind());
    EXPECT_EQ(TInteractiveGestures({igZoom, igPan}), source->Touch()->InteractiveGestures());
    EXPECT_EQ(TTabletOptions{toPressAndHold}, source->Touch()->TabletOptions());
    EXPECT_FALSE(source->Touch()->ParentTabletOptions());
    EXPECT_TRUE(source->OnStartDrag && source->OnEndDrag && source->OnStartDock &&
                source->OnEndDock && source->OnContextPopup && source->OnMouseActivate &&
                source->OnGesture);
    EXPECT_TRUE(read->target->OnDockDrop && read->target->OnDockOver && read->target->OnUnDock);
    const std::string written = WriteComponentText(*read);
    for (const char *line :
         {"DragCursor = crHandPoint", "Touch.InteractiveGestures = [igZoom, igPan]",
          "Touch.ParentTabletOptions = False", "OnStartDock = StartDrag", "OnUnDock = UnDock",
          "OnGesture = Gesture", "OnMouseActivate = Activating"})
        EXPECT_NE(std::string::npos, written.find(line)) << line << "\n" << written;
    EXPECT_EQ(std::string::npos, written.find("DragKind = dkDrag")) << written; // the default
}

TEST_F(PublishedMembersTest, DragDockContextActivateAndGestureEventsFire) {
    read->Show();
    Pump();
    // A press with DragMode dmAutomatic starts the drag; the drop ends it on the target.
    DragOntoTarget();
    EXPECT_EQ((std::vector<std::string>{"start source", "over source", "drop source 12,11",
                                        "end target 12,11"}),
              read->seen);
    // Dragged to dock: the dock events in place of the drag events.
    read->seen.clear();
    read->source->SetDragKind(dkDock);
    DragOntoTarget();
    EXPECT_EQ((std::vector<std::string>{"start source", "dock over source", "docked source",
                                        "end target 12,11"}),
              read->seen);
    // A cancelled drag ends without a target.
    read->seen.clear();
    read->source->SetDragMode(dmManual);
    read->source->BeginDrag(true);
    read->source->EndDrag(false);
    EXPECT_EQ((std::vector<std::string>{"start source", "end nil 0,0"}), read->seen);

    // The right button and the menu key ask for the context menu.
    read->seen.clear();
    QTest::mouseClick(read->source->Widget(), Qt::RightButton, {}, QPoint(5, 6));
    read->source->SetFocus();
    QTest::keyClick(read->Widget(), Qt::Key_Menu);
    EXPECT_EQ((std::vector<std::string>{"popup 5,6", "popup -1,-1"}), read->seen);

    read->seen.clear();
    QPanGesture pan;
    pan.setOffset(QPointF(3, 4));
    QGestureEvent gesture({&pan});
    QApplication::sendEvent(read->source->Widget(), &gesture);
    EXPECT_EQ((std::vector<std::string>{"gesture 260 5"}), read->seen);

    // A click on the inactive window asks the control, which here keeps the click back.
    read->seen.clear();
    QWidget other;
    other.show();
    other.activateWindow();
    Pump();
    ASSERT_FALSE(read->Widget()->isActiveWindow());
    g_log.clear();
    QTest::mouseClick(read->source->Widget(), Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_EQ((std::vector<std::string>{"activate 0 7,8"}), read->seen);
    EXPECT_TRUE(Take({"source:DOWN"}).empty());
}

} // namespace
} // namespace controltest
