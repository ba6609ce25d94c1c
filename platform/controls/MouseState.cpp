#include "platform/controls/MouseState.h"

#include "platform/controls/WinControl.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MouseMessages.h"

#include <QCursor>
#include <cstdlib>
#include <optional>
#include <utility>

namespace platform {
namespace {

struct DragState {
    TControl *source = nullptr;
    bool active = false;
    TPoint start;
    int threshold = 4;
    TControl *target = nullptr;
    bool accepted = false;
    TPoint position;
};

TControl *g_capture = nullptr;
TControl *g_hover = nullptr;
std::optional<TPoint> g_cursor;
DragState g_drag;
TShiftState g_keyShift;

// Asks `target` about the dragged source at a screen point; true when it accepts. A control
// dragged to dock asks windowed controls only.
bool AskTarget(TControl *target, TDragState state, TPoint screen) {
    bool accept = false;
    const TPoint p = target->ScreenToClient(screen);
    if (g_drag.source->DragKind() == dkDrag)
        target->DragOver(g_drag.source, p.X, p.Y, state, accept);
    else if (auto *site = dynamic_cast<TWinControl *>(target))
        site->DockOver(g_drag.source, p.X, p.Y, state, accept);
    return accept;
}

} // namespace

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState shift;
    constexpr std::pair<WPARAM, TShiftStateItem> kBits[] = {
        {MK_SHIFT, ssShift},   {MK_CONTROL, ssCtrl},   {MK_LBUTTON, ssLeft},
        {MK_RBUTTON, ssRight}, {MK_MBUTTON, ssMiddle},
    };
    for (const auto &[bit, item] : kBits)
        if (keys & bit)
            shift.Include(item);
    if (g_keyShift.Contains(ssAlt))
        shift.Include(ssAlt);
    return shift;
}

TShiftState KeyboardShiftState() {
    return g_keyShift;
}

void SetKeyboardShiftState(TShiftState shift) {
    g_keyShift = shift;
}

TControl *GetCaptureControl() {
    return g_capture;
}

void SetCaptureControl(TControl *control) {
    g_capture = control;
}

void CancelCapture() {
    TControl *const old = std::exchange(g_capture, nullptr);
    FinishDrag(false);
    if (old != nullptr)
        old->Perform(WM_CANCELMODE, 0, 0);
}

TControl *HoverControl() {
    return g_hover;
}

void SetHoverControl(TControl *control) {
    if (control == g_hover)
        return;
    TControl *const old = g_hover;
    g_hover = control;
    if (old != nullptr)
        old->Perform(CM_MOUSELEAVE, 0, 0);
    if (control != nullptr && control == g_hover)
        control->Perform(CM_MOUSEENTER, 0, 0);
}

TPoint GetCursorPos() {
    if (!g_cursor) {
        const QPoint p = QCursor::pos();
        return Point(p.x(), p.y());
    }
    return *g_cursor;
}

void SetCursorPosition(TPoint screen) {
    g_cursor = screen;
}

void ForgetControl(TControl *control) {
    if (g_capture == control)
        g_capture = nullptr;
    if (g_hover == control)
        g_hover = nullptr;
    if (g_drag.source == control)
        g_drag = DragState{};
    if (g_drag.target == control)
        g_drag.target = nullptr;
}

void StartDrag(TControl *source, bool immediate, int threshold) {
    g_drag = DragState{};
    g_drag.source = source;
    g_drag.active = immediate;
    g_drag.start = GetCursorPos();
    g_drag.threshold = threshold < 0 ? 4 : threshold;
}

TControl *DragSource() {
    return g_drag.source;
}

bool MoveDrag(TControl *target, TPoint screen) {
    if (g_drag.source == nullptr)
        return false;
    if (!g_drag.active) {
        if (std::abs(screen.X - g_drag.start.X) < g_drag.threshold &&
            std::abs(screen.Y - g_drag.start.Y) < g_drag.threshold)
            return false;
        g_drag.active = true;
    }
    g_drag.position = screen;
    if (target != g_drag.target) {
        if (g_drag.target != nullptr)
            AskTarget(g_drag.target, dsDragLeave, screen);
        g_drag.target = target;
        g_drag.accepted = target != nullptr && AskTarget(target, dsDragEnter, screen);
    } else if (target != nullptr) {
        g_drag.accepted = AskTarget(target, dsDragMove, screen);
    }
    return true;
}

void FinishDrag(bool drop) {
    const DragState drag = g_drag;
    g_drag = DragState{};
    if (drag.source == nullptr)
        return;
    const bool dropped = drop && drag.active && drag.target != nullptr && drag.accepted;
    TPoint p;
    if (dropped) {
        p = drag.target->ScreenToClient(drag.position);
        if (drag.source->DragKind() == dkDrag)
            drag.target->DragDrop(drag.source, p.X, p.Y);
        else
            static_cast<TWinControl *>(drag.target)->DockDrop(drag.source, p.X, p.Y);
    }
    drag.source->DoEndDrag(dropped ? drag.target : nullptr, p.X, p.Y);
}

} // namespace platform
