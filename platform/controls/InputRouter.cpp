#include "platform/controls/InputRouter.h"

#include "platform/controls/CursorShapes.h"
#include "platform/controls/Form.h"
#include "platform/controls/Hint.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/MouseState.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"

#include <QGestureEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

std::unordered_map<const QWidget *, TWinControl *> &Widgets() {
    static std::unordered_map<const QWidget *, TWinControl *> widgets;
    return widgets;
}

InputRouter &Router() {
    static InputRouter router;
    return router;
}

// The messages of each mouse button.
struct ButtonMessages {
    Qt::MouseButton button;
    TMouseButton which;
    UINT down;
    UINT up;
    UINT dbl;
};
constexpr ButtonMessages kButtons[] = {
    {Qt::LeftButton, mbLeft, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {Qt::RightButton, mbRight, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {Qt::MiddleButton, mbMiddle, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
};

// The interactive gestures Qt recognises for a control's widget.
constexpr std::pair<Qt::GestureType, int> kGestures[] = {
    {Qt::PanGesture, igiPan},
    {Qt::PinchGesture, igiZoom},
};

// Where a gesture has come, as the gesture flags say it.
TInteractiveGestureFlags GestureFlags(Qt::GestureState state) {
    if (state == Qt::GestureStarted)
        return {gfBegin};
    if (state == Qt::GestureFinished || state == Qt::GestureCanceled)
        return {gfEnd};
    return {};
}

// Whether a key asks for the context menu: the menu key, or Shift+F10.
bool AsksContextMenu(WPARAM key, TShiftState shift) {
    return key == VK_APPS || (key == VK_F1 + 9 && shift == TShiftState{ssShift});
}

// The dialog code bit with which a control keeps a key from the form's dialog handling. "All
// keys" claims only the confirming and cancelling keys: Tab and the arrows need their own bits.
constexpr std::pair<WPARAM, LRESULT> kDialogKeys[] = {
    {VK_TAB, DLGC_WANTTAB},         {VK_LEFT, DLGC_WANTARROWS},    {VK_UP, DLGC_WANTARROWS},
    {VK_RIGHT, DLGC_WANTARROWS},    {VK_DOWN, DLGC_WANTARROWS},    {VK_RETURN, DLGC_WANTALLKEYS},
    {VK_EXECUTE, DLGC_WANTALLKEYS}, {VK_ESCAPE, DLGC_WANTALLKEYS}, {VK_CANCEL, DLGC_WANTALLKEYS},
};

// The bit for `key`, or 0 when the key is no dialog key.
LRESULT WantedCode(WPARAM key) {
    const auto found = std::find_if(std::begin(kDialogKeys), std::end(kDialogKeys),
                                    [key](const auto &entry) { return entry.first == key; });
    return found == std::end(kDialogKeys) ? 0 : found->second;
}

TShiftState ModifierShift(Qt::KeyboardModifiers modifiers) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift.Include(ssShift);
    if (modifiers & Qt::ControlModifier)
        shift.Include(ssCtrl);
    if (modifiers & Qt::AltModifier)
        shift.Include(ssAlt);
    return shift;
}

WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    WPARAM keys = 0;
    const std::pair<bool, WPARAM> bits[] = {
        {buttons.testFlag(Qt::LeftButton), MK_LBUTTON},
        {buttons.testFlag(Qt::RightButton), MK_RBUTTON},
        {buttons.testFlag(Qt::MiddleButton), MK_MBUTTON},
        {modifiers.testFlag(Qt::ShiftModifier), MK_SHIFT},
        {modifiers.testFlag(Qt::ControlModifier), MK_CONTROL},
    };
    for (const auto &[on, bit] : bits)
        if (on)
            keys |= bit;
    return keys;
}

// The last press, to tell a double click as the window system does: a press of the same button
// within the double-click time and distance of the one before. Qt follows that press with a
// double-click event of its own, which then brings nothing new.
struct LastPress {
    Qt::MouseButton button = Qt::NoButton;
    quint64 time = 0;
    QPointF global;
    bool doubled = false; // delivered as the second press of a double click
};
LastPress g_lastPress;

// Whether a press is the second of a double click; records it for the next one.
bool IsSecondPress(const QMouseEvent *event) {
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = event->globalPosition() - g_lastPress.global;
    const int distance = hints->mouseDoubleClickDistance();
    const bool second =
        !g_lastPress.doubled && event->button() == g_lastPress.button &&
        event->timestamp() - g_lastPress.time < quint64(hints->mouseDoubleClickInterval()) &&
        std::abs(moved.x()) <= distance && std::abs(moved.y()) <= distance;
    g_lastPress = {event->button(), event->timestamp(), event->globalPosition(), second};
    return second; // a third press starts over
}

// The enabled control under a screen point within the window of `widget`, or null.
TControl *ControlUnder(const QWidget *widget, QPoint global) {
    const QWidget *top = widget->window();
    const QPoint local = top->mapFromGlobal(global);
    if (!top->rect().contains(local))
        return nullptr;
    const QWidget *child = top->childAt(local);
    TWinControl *windowed = InputRouter::ControlOf(child != nullptr ? child : top);
    if (windowed == nullptr)
        return nullptr;
    const TPoint screen = Point(global.x(), global.y());
    TControl *control = windowed;
    if (TControl *inner = windowed->ControlAtPos(windowed->ScreenToClient(screen), false))
        control = inner;
    // Nothing inside a disabled control takes the mouse either: it goes to the enabled parent
    // of the outermost disabled one.
    TControl *target = control;
    for (; control != nullptr; control = control->Parent())
        if (!control->Enabled())
            target = control->Parent();
    return target;
}

} // namespace

void InputRouter::Watch(QWidget *widget, TWinControl *control) {
    Widgets()[widget] = control;
    widget->installEventFilter(&Router());
}

void InputRouter::Forget(QWidget *widget) {
    if (widget == nullptr)
        return;
    widget->removeEventFilter(&Router());
    Widgets().erase(widget);
}

TWinControl *InputRouter::ControlOf(const QWidget *widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const auto found = Widgets().find(widget);
        if (found != Widgets().end())
            return found->second;
    }
    return nullptr;
}

bool InputRouter::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = static_cast<QWidget *>(watched);
    const auto found = Widgets().find(widget);
    if (found == Widgets().end())
        return false;
    TWinControl *owner = found->second;
    bool consumed = false;
    // An event whose handler raised has been handled, and the error shown: passed on, it would
    // reach the parents' controls and be handled, and shown, once for each of them.
    bool raised = true;
    RunHandler([&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            consumed = Mouse(owner, widget, static_cast<QMouseEvent *>(event));
            break;
        case QEvent::Wheel:
            consumed = Wheel(owner, widget, static_cast<QWheelEvent *>(event));
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            consumed = Key(owner, static_cast<QKeyEvent *>(event));
            break;
        case QEvent::Gesture:
            consumed = Gesture(owner, static_cast<QGestureEvent *>(event));
            break;
        case QEvent::Leave:
            if (widget->isWindow()) {
                SetHoverControl(nullptr);
                CancelHint();
            }
            break;
        default:
            break;
        }
        raised = false;
    });
    return consumed || raised;
}

bool InputRouter::Mouse(TWinControl *owner, QWidget *widget, QMouseEvent *event) {
    const bool passOn = owner->WidgetHandlesInput();
    const QPoint global = event->globalPosition().toPoint();
    const TPoint screen = Point(global.x(), global.y());
    SetCursorPosition(screen);
    SetKeyboardShiftState(ModifierShift(event->modifiers()));
    TControl *under = ControlUnder(widget, global);
    SetHoverControl(under);
    const Qt::CursorShape shape = QtCursorShapeOf(under != nullptr ? under->Cursor() : crDefault);
    if (widget->window()->cursor().shape() != shape)
        widget->window()->setCursor(shape);
    if (event->type() == QEvent::MouseMove)
        HintMouseMove(under);
    else
        CancelHint();

    UINT message = WM_MOUSEMOVE;
    const auto buttons = std::find_if(std::begin(kButtons), std::end(kButtons),
                                      [&](const auto &b) { return b.button == event->button(); });
    if (event->type() != QEvent::MouseMove) {
        if (buttons == std::end(kButtons))
            return !passOn;
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (g_lastPress.doubled && event->button() == g_lastPress.button)
                return !passOn; // its press went as the double click already
            g_lastPress.doubled = true;
        }
        const bool second = event->type() == QEvent::MouseButtonPress && IsSecondPress(event);
        message = event->type() == QEvent::MouseButtonRelease              ? buttons->up
                  : event->type() == QEvent::MouseButtonDblClick || second ? buttons->dbl
                                                                           : buttons->down;
    }
    if (message == WM_MOUSEMOVE && DragSource() != nullptr)
        MoveDrag(under, screen);
    const bool down = message != WM_MOUSEMOVE && event->type() != QEvent::MouseButtonRelease;
    if (event->type() == QEvent::MouseButtonPress && under != nullptr &&
        !widget->window()->isActiveWindow()) {
        // A click that activates the window: the control may keep it from going on.
        const TPoint p = under->ScreenToClient(screen);
        const TMouseActivate activate = under->MouseActivate(
            buttons->which, KeysToShiftState(MouseKeys(event->buttons(), event->modifiers())), p.X,
            p.Y, HTCLIENT);
        if (activate == maActivateAndEat || activate == maNoActivateAndEat)
            return true;
    }
    if (down && GetCaptureControl() == nullptr)
        SetCaptureControl(under); // held until every button is up
    TControl *target = GetCaptureControl() != nullptr ? GetCaptureControl() : under;
    if (target != nullptr) {
        const TPoint p = target->ScreenToClient(screen);
        target->Perform(message, MouseKeys(event->buttons(), event->modifiers()),
                        MAKELPARAM(p.X, p.Y));
    }
    if (message == WM_RBUTTONUP && under != nullptr)
        under->Perform(WM_CONTEXTMENU, 0, MAKELPARAM(screen.X, screen.Y));
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
        SetCaptureControl(nullptr);
        if (DragSource() != nullptr)
            FinishDrag(true);
    }
    return !passOn;
}

bool InputRouter::Wheel(TWinControl *owner, QWidget *widget, QWheelEvent *event) {
    const QPoint global = event->globalPosition().toPoint();
    SetCursorPosition(Point(global.x(), global.y()));
    SetKeyboardShiftState(ModifierShift(event->modifiers()));
    TControl *target = GetCaptureControl();
    if (target == nullptr)
        target = ControlUnder(widget, global);
    if (target != nullptr) {
        const WPARAM keys = MouseKeys(event->buttons(), event->modifiers());
        const int delta = event->angleDelta().y();
        target->Perform(WM_MOUSEWHEEL, keys | WPARAM(uint16_t(int16_t(delta))) << 16,
                        MAKELPARAM(global.x(), global.y()));
    }
    return !owner->WidgetHandlesInput();
}

bool InputRouter::Key(TWinControl *owner, QKeyEvent *event) {
    TCustomForm *form = GetParentForm(owner);
    const auto focused = [&]() -> TWinControl * {
        if (form == nullptr)
            return owner;
        return form->ActiveControl() != nullptr ? form->ActiveControl() : form;
    };
    const bool passOn = owner->WidgetHandlesInput() && focused() == owner;
    const TShiftState shift = ModifierShift(event->modifiers());
    SetKeyboardShiftState(shift);
    const WPARAM key = VirtualKeyOf(*event);
    const LPARAM repeat = event->isAutoRepeat() ? KF_REPEAT_BIT : 0;
    const bool alt = shift.Contains(ssAlt);
    if (event->type() == QEvent::KeyRelease) {
        // A held key repeats as further key-downs and goes up once.
        if (event->isAutoRepeat() || key == 0)
            return !passOn;
        return focused()->Perform(alt ? WM_SYSKEYUP : WM_KEYUP, key, 0) != 0 || !passOn;
    }
    if (key != 0) {
        const LRESULT wanted = WantedCode(key);
        if (wanted != 0 && form != nullptr &&
            (focused()->Perform(WM_GETDLGCODE, key, 0) & wanted) == 0 &&
            form->Perform(CM_DIALOGKEY, key, 0) != 0)
            return true;
        if (focused()->Perform(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, repeat) != 0)
            return true; // swallowed: no character follows
        if (AsksContextMenu(key, shift)) {
            focused()->Perform(WM_CONTEXTMENU, 0, -1);
            return true;
        }
    }
    // A character is first offered to the form's controls as an accelerator: with Alt always
    // (but Space, the window menu's), without only when the focused control does not want it.
    const std::u16string typed = TypedCharacters(*event);
    const bool wantsChars =
        !alt && !typed.empty() && (focused()->Perform(WM_GETDLGCODE, key, 0) & DLGC_WANTCHARS) != 0;
    bool swallowed = false;
    for (const char16_t ch : typed) {
        const bool accelerator = alt ? ch != u' ' : !wantsChars;
        if (accelerator && form != nullptr && form->Perform(CM_DIALOGCHAR, ch, 0) != 0)
            swallowed = true;
        else if (!alt)
            swallowed = focused()->Perform(WM_CHAR, ch, repeat) != 0 || swallowed;
    }
    return swallowed || !passOn;
}

bool InputRouter::Gesture(TWinControl *owner, QGestureEvent *event) {
    bool handled = false;
    for (QGesture *gesture : event->gestures()) {
        const auto kind =
            std::find_if(std::begin(kGestures), std::end(kGestures),
                         [&](const auto &g) { return g.first == gesture->gestureType(); });
        if (kind == std::end(kGestures))
            continue;
        TGestureEventInfo info;
        info.GestureID = kind->second;
        info.Flags = GestureFlags(gesture->state());
        const QPointF spot = gesture->hasHotSpot() ? gesture->hotSpot() : QPointF();
        info.Location = owner->ScreenToClient(Point(int(spot.x()), int(spot.y())));
        if (const auto *pan = dynamic_cast<const QPanGesture *>(gesture))
            info.Distance = int(std::lround(std::hypot(pan->offset().x(), pan->offset().y())));
        if (const auto *pinch = dynamic_cast<const QPinchGesture *>(gesture)) {
            info.Distance = int(std::lround(pinch->totalScaleFactor() * 100)); // per cent
            info.Angle = pinch->totalRotationAngle() * M_PI / 180;
        }
        if (owner->Perform(CM_GESTURE, 0, reinterpret_cast<LPARAM>(&info)) != 0) {
            event->accept(gesture);
            handled = true;
        }
    }
    return handled;
}

} // namespace platform
