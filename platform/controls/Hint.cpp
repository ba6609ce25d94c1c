#include "platform/controls/Hint.h"

#include "platform/controls/Control.h"
#include "platform/controls/MouseState.h"
#include "platform/controls/WinControl.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlMessages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace platform {
namespace {

// One hint at a time: the control it is for, its timer and the text shown.
struct HintState {
    TControl *control = nullptr;
    QPointer<QTimer> timer; // a child of the event-loop object, so it goes with it
    std::string shown;
    TRect cursorRect;
    int32_t pause = 500;
};

HintState &State() {
    static HintState state;
    return state;
}

void Arm(int32_t milliseconds, void (*action)()) {
    HintState &state = State();
    if (!state.timer) {
        state.timer = new QTimer(QCoreApplication::instance());
        state.timer->setSingleShot(true);
    }
    state.timer->disconnect();
    QObject::connect(state.timer, &QTimer::timeout, [action] { RunHandler(action); });
    state.timer->start(milliseconds);
}

void HideShown() {
    State().shown.clear();
    QToolTip::hideText();
}

// The part of a hint its window shows: the text before a '|' (the rest is the long hint, for
// a status line).
std::string ShortHint(const std::string &hint) {
    return hint.substr(0, hint.find('|'));
}

// The nearest Hint up from a control through its parents: a control without one shows its
// parent's.
const std::string &InheritedHint(const TControl *control) {
    while (control->Hint().empty() && control->Parent() != nullptr)
        control = control->Parent();
    return control->Hint();
}

// Asks the control for its hint (CM_HINTSHOW) and shows it unless the control declines.
void Activate() {
    HintState &state = State();
    TControl *control = state.control;
    if (control == nullptr)
        return;
    const TPoint cursor = GetCursorPos();
    THintInfo info;
    info.HintControl = control;
    info.CursorPos = control->ScreenToClient(cursor);
    info.CursorRect = control->ClientRect();
    info.HintStr = ShortHint(InheritedHint(control));
    if (control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) != 0 ||
        info.HintStr.empty() || State().control != control) {
        HideShown();
        return;
    }
    state.shown = info.HintStr;
    state.cursorRect = info.CursorRect;
    QToolTip::showText(QPoint(cursor.X, cursor.Y + 16), QString::fromStdString(info.HintStr));
    if (info.ReshowTimeout > 0)
        Arm(info.ReshowTimeout, &Activate);
    else
        Arm(info.HideTimeout, &HideShown);
}

} // namespace

int32_t HintPause() {
    return State().pause;
}

void SetHintPause(int32_t milliseconds) {
    State().pause = milliseconds;
}

void CancelHint() {
    HintState &state = State();
    state.control = nullptr;
    if (state.timer)
        state.timer->stop();
    HideShown();
}

const std::string &ShownHint() {
    return State().shown;
}

void ForgetHintControl(TControl *control) {
    if (State().control == control)
        CancelHint();
}

void HintMouseMove(TControl *control) {
    HintState &state = State();
    // The hint is for the nearest control up the parents that shows hints.
    while (control != nullptr && !control->ShowHint())
        control = control->Parent();
    if (control == state.control) {
        // Leaving the hint's cursor rectangle ends it.
        if (control != nullptr && !state.shown.empty() &&
            !PtInRect(state.cursorRect, control->ScreenToClient(GetCursorPos())))
            CancelHint();
        return;
    }
    CancelHint();
    state.control = control;
    if (control != nullptr)
        Arm(state.pause, &Activate);
}

} // namespace platform
