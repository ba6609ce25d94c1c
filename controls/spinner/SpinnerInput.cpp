// The spinner's input: dragging and flicking a drum, clicks on its ends, the wheel, the keys,
// focus, mouse-leave and the column hints.
#include "controls/spinner/AdvSmoothSpinner.h"

#include "graphics/helpers/Round.h"

#include "platform/controls/Hint.h"
#include "platform/threads/Timing.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/PaintMessages.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace controls {

using platform::TMouseButton;
using platform::TShiftState;

namespace {

constexpr int32_t kClickSlack = 2;    // pixels a click may move between press and release
constexpr int32_t kClickBand = 30;    // height of the bands at a drum's ends
constexpr int32_t kFlickWindow = 500; // milliseconds a press may last to start a flick
constexpr double kDragSpeed = 2.0;
constexpr double kKeySpeed = 4;
constexpr int64_t kPageSteps = 10;

// The elapsed milliseconds between two tick counts, across the counter's wrap.
int32_t Elapsed(uint32_t from, uint32_t to) {
    return int32_t(to - from);
}

} // namespace

bool TAdvSmoothSpinner::TakesInput() const {
    return !ComponentState().Contains(platform::csDesigning) && FColumns->Count() > 0 && !FReadOnly;
}

void TAdvSmoothSpinner::WndProc(platform::TMessage &message) {
    switch (message.Msg) {
    case platform::WM_GETDLGCODE:
        if (FReadOnly)
            return inherited::WndProc(message);
        message.Result = TabStop() ? platform::DLGC_WANTARROWS | platform::DLGC_WANTALLKEYS : 0;
        return;
    case platform::WM_ERASEBKGND:
        message.Result = 1;
        return;
    case platform::WM_PAINT:
        if (Parent())
            PaintParentBackground(reinterpret_cast<platform::HDC>(message.WParam));
        return inherited::WndProc(message);
    case platform::CM_ENABLEDCHANGED:
        Invalidate();
        return;
    case platform::WM_SETFOCUS:
    case platform::WM_KILLFOCUS: // the focus outline follows the window's activation too
        Invalidate();
        return inherited::WndProc(message);
    case platform::CM_MOUSELEAVE:
        inherited::WndProc(message);
        MouseLeft();
        return;
    case platform::CM_HINTSHOW:
        ShowHintFor(*reinterpret_cast<platform::THintInfo *>(message.LParam));
        return;
    default:
        inherited::WndProc(message);
    }
}

void TAdvSmoothSpinner::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (CanFocus())
        SetFocus();
    if (!TakesInput())
        return;
    const int32_t k = XYToColumn(X, Y);
    if (k == -1)
        return;
    TAdvSmoothSpinnerColumn &column = *FColumns->Items(k);
    column.FMouseDown = true;
    column.FDragY = Y;
    column.FScrollY = Y;
    column.FTimeStart = platform::GetTickCount();
}

void TAdvSmoothSpinner::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    if (!TakesInput())
        return;
    const int32_t k = XYToColumn(X, Y);
    if (k != -1) {
        TAdvSmoothSpinnerColumn &column = *FColumns->Items(k);
        if (column.FMouseDown) {
            const double halfRow = double(column.TS()) / 2;
            const bool withinRow = column.FDragY >= Y - halfRow && column.FDragY <= Y + halfRow;
            if (!withinRow || FSmoothScrolling)
                DragColumn(column, Y);
        } else if (column.FMouseUp) {
            column.FMouseUp = false;
            const int32_t t = Elapsed(column.FTimeStart, column.FTimeStop);
            if (t > kFlickWindow || t == 0)
                return;
            FlickColumn(column, Y, t);
        }
    }
    if (k != FHoveredColumn) {
        FHoveredColumn = k;
        platform::CancelHint();
        Changed();
    }
}

void TAdvSmoothSpinner::DragColumn(TAdvSmoothSpinnerColumn &column, int Y) {
    column.FSp = kDragSpeed;
    column.SetAnimate(false);
    const int32_t dy = Y - column.FDragY;
    int64_t e = column.FCurrentScPos;
    if (dy > 0) {
        e -= std::abs(dy);
        if (!FSmoothScrolling)
            e = column.FloorToRow(e);
    } else {
        e += std::abs(dy);
        if (!FSmoothScrolling)
            e = column.CeilToRow(e);
    }
    if (column.FCyclic) {
        const int64_t count = column.GetRangeCount();
        if (e == column.RowPos(count + 1))
            e = 0;
        else if (e == -column.TS())
            e = column.RowPos(count);
    }
    if (!(FSmoothScrolling && column.FCyclic))
        e = column.ClampToRows(e);
    if (!FSmoothScrolling) {
        // Reported on every step, also when the clamped row did not change.
        column.FSelectedValue = column.IncSteps(column.GetRangeFrom(), e / column.TS());
        column.SelectedValueChanged();
    }
    column.FCurrentScPos = column.FScPosTo = e;
    if (FSmoothScrolling)
        column.FScPosTo = dy > 0 ? column.FloorToRow(e) : column.CeilToRow(e);
    column.FDragY = Y;
    Changed();
}

void TAdvSmoothSpinner::FlickColumn(TAdvSmoothSpinnerColumn &column, int Y, int32_t t) {
    const int32_t travel = Y - column.FScrollY;
    const double v = std::abs(double(travel)) / t;
    column.FSp = v;
    if (v > 0) {
        const int64_t distance = int64_t(std::nearbyint(std::abs(double(travel)) * v));
        column.FScPosTo = travel > 0 ? column.FloorToRow(column.FScPosTo - distance)
                                     : column.CeilToRow(column.FScPosTo + distance);
    }
    if (!column.FCyclic)
        column.FScPosTo = column.ClampToRows(column.FScPosTo);
}

void TAdvSmoothSpinner::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    if (!TakesInput())
        return;
    const int32_t k = XYToColumn(X, Y);
    if (k == -1)
        return;
    TAdvSmoothSpinnerColumn &column = *FColumns->Items(k);
    if (column.FAnimating && column.FAnimate) {
        // Released while the drum still rolls: it stops where it is.
        column.SetAnimate(false);
        column.FScPosTo = column.FCurrentScPos;
        column.FScrollY = int32_t(std::clamp<int64_t>(column.FCurrentScPos, INT32_MIN, INT32_MAX));
        column.FTimeStart = column.FTimeStop = 0;
    }
    column.FMouseDown = false;
    column.FMouseUp = true;
    column.FTimeStop = platform::GetTickCount();
    column.SetAnimate(Elapsed(column.FTimeStart, column.FTimeStop) > 0);
    FFocusedColumn = k;
    if (!FFocused) {
        FFocused = true;
        if (CanFocus())
            SetFocus();
        return;
    }
    if (std::abs(column.FScrollY - Y) <= kClickSlack) {
        const graphics::TGPRectF r = column.GetColumnRect();
        const int32_t x = graphics::Round(r.X);
        const int32_t width = graphics::Round(r.Width);
        const platform::TPoint p = platform::Point(X, Y);
        if (platform::PtInRect(platform::Bounds(x, graphics::Round(r.Y), width, kClickBand), p))
            column.Previous(false);
        // The lower band is measured from the control's top, not from the column's.
        const int32_t lowerTop = graphics::Round(r.Height) - kClickBand;
        if (platform::PtInRect(platform::Bounds(x, lowerTop, width, kClickBand), p))
            column.Next(false);
    }
    Changed();
}

void TAdvSmoothSpinner::MouseWheelHandler(platform::TMessage &Message) {
    inherited::MouseWheelHandler(Message);
    if (Message.Msg != platform::WM_MOUSEWHEEL || FReadOnly || FHoveredColumn < 0 ||
        FHoveredColumn >= FColumns->Count())
        return;
    TAdvSmoothSpinnerColumn &column = *FColumns->Items(FHoveredColumn);
    column.FSp = FAnimationFactor;
    const bool down = platform::GET_WHEEL_DELTA_WPARAM(Message.WParam) < 0;
    column.FScPosTo += down ? column.TS() : -column.TS();
    if (!column.FCyclic)
        column.FScPosTo = column.ClampToRows(column.FScPosTo);
    column.SetAnimate(true);
}

void TAdvSmoothSpinner::KeyDown(uint16_t &Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    if (FReadOnly || FColumns->Count() == 0)
        return;
    const int32_t offsets = Key == platform::VK_LEFT ? -1 : Key == platform::VK_RIGHT ? 1 : 0;
    const int32_t k = std::clamp(FFocusedColumn + offsets, 0, FColumns->Count() - 1);
    TAdvSmoothSpinnerColumn &column = *FColumns->Items(k);
    if (!column.Enabled() || !column.Visible())
        return;
    FFocusedColumn = k;
    const double selected = column.FSelectedValue;
    const std::map<uint16_t, double> targets = {
        {platform::VK_PRIOR, column.IncSteps(selected, -kPageSteps)},
        {platform::VK_NEXT, column.IncSteps(selected, kPageSteps)},
        {platform::VK_END, column.GetRangeTo()},
        {platform::VK_HOME, column.GetRangeFrom()},
        {platform::VK_UP, column.IncSteps(selected, -1)},
        {platform::VK_DOWN, column.IncSteps(selected, 1)},
    };
    const auto found = targets.find(Key);
    double e = found != targets.end() ? found->second : selected;
    if (column.FCyclic) {
        if (e == column.IncSteps(column.GetRangeTo(), 1))
            e = column.GetRangeFrom();
        else if (e == column.IncSteps(column.GetRangeFrom(), -1))
            e = column.GetRangeTo();
    }
    e = column.ClampToRange(e);
    if (e != column.FSelectedValue)
        column.ScrollToValue(e, false, kKeySpeed);
    Changed();
}

void TAdvSmoothSpinner::MouseLeft() {
    FHoveredColumn = -1;
    for (int i = 0; i < FColumns->Count(); ++i) {
        FColumns->Items(i)->FMouseUp = true;
        FColumns->Items(i)->FMouseDown = false;
    }
    platform::CancelHint();
    Changed();
}

void TAdvSmoothSpinner::ShowHintFor(platform::THintInfo &info) {
    std::string text = Hint();
    const int32_t k = XYToColumn(info.CursorPos.X, info.CursorPos.Y);
    if (k != -1 && !FColumns->Items(k)->Hint().empty())
        text = FColumns->Items(k)->Hint();
    if (OnColumnHint)
        OnColumnHint(this, k, text);
    info.HintStr = text;
    info.ReshowTimeout = 0;
}

} // namespace controls
