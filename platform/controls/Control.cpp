#include "platform/controls/Control.h"

#include "platform/controls/Hint.h"
#include "platform/controls/MouseState.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/controls/WinControl.h"
#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/LayoutValue.h"
#include "platform/ui/MouseMessages.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// The button and kind of each button message.
struct ButtonMessage {
    UINT message;
    TMouseButton button;
    bool down;
    bool dbl;
};
constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, mbLeft, true, false},    {WM_LBUTTONUP, mbLeft, false, false},
    {WM_LBUTTONDBLCLK, mbLeft, true, true},   {WM_RBUTTONDOWN, mbRight, true, false},
    {WM_RBUTTONUP, mbRight, false, false},    {WM_RBUTTONDBLCLK, mbRight, true, true},
    {WM_MBUTTONDOWN, mbMiddle, true, false},  {WM_MBUTTONUP, mbMiddle, false, false},
    {WM_MBUTTONDBLCLK, mbMiddle, true, true},
};

} // namespace

TControl::TControl(TComponent *owner)
    : TComponent(owner), FConstraints(new TSizeConstraints), FFont(new TFont),
      FTouch(new TTouchManager) {
    FConstraints->OnChange = TNotifyEvent(this, &TControl::ConstraintsChanged);
    FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

TControl::~TControl() {
    delete FConstraints;
    delete FFont;
    delete FTouch;
}

void TControl::BeforeDestruction() {
    Destroying();
    ForgetControl(this);
    ForgetHintControl(this);
    SetParent(nullptr);
    inherited::BeforeDestruction();
}

TComponent *TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent *parent) {
    if (auto *windowed = dynamic_cast<TWinControl *>(parent))
        SetParent(windowed);
}

void TControl::SetParent(TWinControl *parent) {
    if (parent == FParent)
        return;
    if (parent != nullptr &&
        (parent == this || (dynamic_cast<TWinControl *>(this) != nullptr &&
                            static_cast<TWinControl *>(this)->ContainsControl(parent))))
        throw EInvalidOperation("Control '" + Name() + "' cannot have itself as parent");
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    if (parent != nullptr)
        parent->InsertControl(this);
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    FConstraints->Apply(width, height);
    // Bounds far beyond any screen (a stored INT_MIN) count as the layout's largest, so that no
    // edge, anchor distance or origin computed from them overflows.
    left = LayoutValue(left);
    top = LayoutValue(top);
    width = LayoutValue(width);
    height = LayoutValue(height);
    const TRect rect = Bounds(left, top, width, height);
    if (rect == BoundsRect())
        return;
    const bool resized = width != FWidth || height != FHeight;
    InvalidateControl();
    UpdateBoundsRect(rect);
    InvalidateControl();
    if (resized)
        SizeChanged();
    if (FParent != nullptr && !FParent->FAligning && (FAlign != alNone || resized))
        FParent->AlignControl(this);
}

void TControl::SizeChanged() {
    if (!ComponentState().Contains(csLoading))
        Resize();
}

void TControl::UpdateBoundsRect(const TRect &rect) {
    FLeft = rect.Left;
    FTop = rect.Top;
    FWidth = rect.Width();
    FHeight = rect.Height();
    if (FParent != nullptr && !FParent->FAligning) {
        const TRect client = FParent->ClientRect();
        FAnchorRules = Rect(FLeft, FTop, client.Right - rect.Right, client.Bottom - rect.Bottom);
    }
}

void TControl::SetClientWidth(int32_t value) {
    SetWidth(LayoutValue(int64_t(FWidth) - ClientWidth() + value));
}

void TControl::SetClientHeight(int32_t value) {
    SetHeight(LayoutValue(int64_t(FHeight) - ClientHeight() + value));
}

void TControl::SetAlign(TAlign value) {
    if (value == FAlign)
        return;
    FAlign = value;
    if (FParent != nullptr)
        FParent->AlignControl(this);
}

void TControl::SetAnchors(TAnchors value) {
    FAnchors = value;
}

void TControl::SetVisible(bool value) {
    if (value == FVisible)
        return;
    FVisible = value;
    Perform(CM_VISIBLECHANGED, value, 0);
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (FParent == nullptr)
        return;
    FParent->Invalidate();
    if (FAlign != alNone)
        FParent->AlignControl(this);
}

bool TControl::Showing() const {
    return FVisible && FParent != nullptr && FParent->Showing();
}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled)
        return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED, 0, 0);
    EnabledChanged();
}

void TControl::EnabledChanged() {}

void TControl::SetColor(TColor value) {
    if (value == FColor)
        return; // the colour it has already: a control that follows its parent still does
    FColor = value;
    FParentColor = false;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
    if (value == FParentColor)
        return;
    FParentColor = value;
    if (value)
        ParentLooksChanged();
}

void TControl::SetFont(TFont *value) {
    FFont->Assign(value);
}

void TControl::SetParentFont(bool value) {
    if (value == FParentFont)
        return;
    FParentFont = value;
    if (value)
        ParentLooksChanged();
}

void TControl::FontChanged(TObject *) {
    FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::ParentLooksChanged() {
    if (FParent == nullptr)
        return;
    if (FParentColor && FColor != FParent->Color()) {
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED, 0, 0);
    }
    if (FParentFont) {
        FFont->Assign(FParent->Font()); // fires FontChanged, which clears the flag
        FParentFont = true;
    }
}

void TControl::ConstraintsChanged(TObject *) {
    SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetCursor(TCursor value) {
    FCursor = value;
}

void TControl::SetTouch(TTouchManager *value) {
    FTouch->Assign(value);
}

void TControl::SetShowHint(bool value) {
    if (value == FShowHint)
        return; // the value it has already: a control that follows its parent still does
    FShowHint = value;
    FParentShowHint = false;
    if (auto *windowed = dynamic_cast<TWinControl *>(this))
        for (TControl *child : windowed->FControls)
            child->ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool value) {
    if (value == FParentShowHint)
        return;
    FParentShowHint = value;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
    if (!FParentShowHint || FParent == nullptr || FParent->ShowHint() == FShowHint)
        return;
    SetShowHint(FParent->ShowHint()); // passes it on to the children that follow this one
    FParentShowHint = true;
}

void TControl::SetPopupMenu(TComponent *value) {
    if (FPopupMenu != nullptr)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    if (value != nullptr)
        value->FreeNotification(this);
}

void TControl::Notification(TComponent *component, TOperation operation) {
    inherited::Notification(component, operation);
    if (operation == opRemove && component == FPopupMenu)
        FPopupMenu = nullptr;
}

void TControl::Loaded() {
    inherited::Loaded();
    if (FParent != nullptr)
        UpdateBoundsRect(BoundsRect()); // anchor distances from the loaded sizes
}

void TControl::BringToFront() {
    if (FParent == nullptr)
        return;
    auto &list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    list.push_back(this);
    if (auto *windowed = dynamic_cast<TWinControl *>(this); windowed && windowed->Widget())
        windowed->PlaceWidget();
    InvalidateControl();
}

void TControl::SendToBack() {
    if (FParent == nullptr)
        return;
    auto &list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin(), this);
    if (auto *windowed = dynamic_cast<TWinControl *>(this); windowed && windowed->Widget())
        windowed->PlaceWidget();
    InvalidateControl();
}

void TControl::Invalidate() {
    InvalidateControl();
}

void TControl::InvalidateRect(const TRect *rect) {
    if (rect == nullptr)
        Invalidate();
    else
        InvalidateArea(*rect);
}

void TControl::InvalidateArea(const TRect &area) {
    if (FParent != nullptr && Showing())
        FParent->InvalidateArea(
            Rect(area.Left + FLeft, area.Top + FTop, area.Right + FLeft, area.Bottom + FTop));
}

bool TControl::StoreText(std::string &field, const std::string &value) {
    if (value == field)
        return false;
    field = value;
    Perform(CM_TEXTCHANGED, 0, 0);
    return true;
}

void TControl::InvalidateControl() {
    if (FParent != nullptr && FVisible && FParent->Showing()) {
        FParent->InvalidateArea(BoundsRect());
    }
}

void TControl::Repaint() {
    if (FParent != nullptr && Showing()) {
        InvalidateControl();
        FParent->Update();
    }
}

void TControl::Update() {
    if (FParent != nullptr)
        FParent->Update();
}

TPoint TControl::ClientOrigin() const {
    if (FParent == nullptr)
        return Point(FLeft, FTop);
    const TPoint origin = FParent->ClientOrigin();
    return Point(origin.X + FLeft, origin.Y + FTop);
}

TPoint TControl::ClientToScreen(TPoint point) const {
    const TPoint origin = ClientOrigin();
    return Point(point.X + origin.X, point.Y + origin.Y);
}

TPoint TControl::ScreenToClient(TPoint point) const {
    const TPoint origin = ClientOrigin();
    return Point(point.X - origin.X, point.Y - origin.Y);
}

TWinControl *TControl::TopParent() const {
    TControl *top = const_cast<TControl *>(this);
    while (top->FParent != nullptr)
        top = top->FParent;
    return dynamic_cast<TWinControl *>(top);
}

LRESULT TControl::Perform(UINT message, WPARAM wParam, LPARAM lParam) {
    TMessage m{message, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage &message) {
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        if (FEnabled)
            MouseMove(KeysToShiftState(message.WParam), GET_X_LPARAM(message.LParam),
                      GET_Y_LPARAM(message.LParam));
        return;
    case WM_MOUSEWHEEL:
        if (FEnabled)
            MouseWheelHandler(message);
        return;
    case CM_MOUSEENTER:
        if (OnMouseEnter)
            OnMouseEnter(this);
        return;
    case CM_MOUSELEAVE:
        if (OnMouseLeave)
            OnMouseLeave(this);
        return;
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED:
        Invalidate();
        return;
    case WM_NCHITTEST:
        message.Result = HTCLIENT;
        return;
    case WM_CANCELMODE:
        FControlState.Exclude(csLButtonDown);
        FControlState.Exclude(csClicked);
        return;
    case WM_CONTEXTMENU: {
        bool handled = false;
        const TPoint screen = Point(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
        DoContextPopup(message.LParam == -1 ? Point(-1, -1) : ScreenToClient(screen), handled);
        message.Result = handled;
        return;
    }
    case CM_GESTURE: {
        bool handled = false;
        DoGesture(*reinterpret_cast<const TGestureEventInfo *>(message.LParam), handled);
        message.Result = handled;
        return;
    }
    default:
        HandleMouseButton(message);
    }
}

void TControl::HandleMouseButton(TMessage &message) {
    const auto found =
        std::find_if(std::begin(kButtonMessages), std::end(kButtonMessages),
                     [&](const ButtonMessage &b) { return b.message == message.Msg; });
    if (found == std::end(kButtonMessages) || !FEnabled)
        return;
    TShiftState shift = KeysToShiftState(message.WParam);
    const int x = GET_X_LPARAM(message.LParam);
    const int y = GET_Y_LPARAM(message.LParam);
    // Without csDoubleClicks the second press of a double click is a plain press.
    const bool dbl = found->dbl && FControlStyle.Contains(csDoubleClicks);
    if (dbl)
        shift.Include(ssDouble);
    if (found->down) {
        if (found->button == mbLeft && FDragMode == dmAutomatic) {
            BeginDrag(true);
            return;
        }
        if (found->button == mbLeft) {
            FControlState.Include(csLButtonDown);
            // A double click raises OnDblClick in place of a second OnClick.
            if (FControlStyle.Contains(csClickEvents)) {
                if (dbl)
                    DblClick();
                else
                    FControlState.Include(csClicked);
            }
        }
        MouseDown(found->button, shift, x, y);
        return;
    }
    const bool clicked = found->button == mbLeft && FControlState.Contains(csClicked);
    if (found->button == mbLeft) {
        FControlState.Exclude(csLButtonDown);
        FControlState.Exclude(csClicked);
    }
    if (clicked && PtInRect(ClientRect(), Point(x, y)))
        Click();
    MouseUp(found->button, shift, x, y);
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseWheelHandler(TMessage &message) {
    const TPoint pos = Point(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
    if (DoMouseWheel(KeysToShiftState(message.WParam & 0xFFFF),
                     GET_WHEEL_DELTA_WPARAM(message.WParam), pos))
        message.Result = 1;
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    return handled;
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::BeginDrag(bool immediate, int threshold) {
    StartDrag(this, immediate, threshold);
    TObject *dragObject = nullptr;
    DoStartDrag(dragObject);
}

void TControl::DoStartDrag(TObject *&dragObject) {
    const TStartDragEvent &event = FDragKind == dkDock ? OnStartDock : OnStartDrag;
    if (event)
        event(this, dragObject);
}

void TControl::DoEndDrag(TObject *target, int x, int y) {
    const TEndDragEvent &event = FDragKind == dkDock ? OnEndDock : OnEndDrag;
    if (event)
        event(this, target, x, y);
}

void TControl::DoContextPopup(TPoint mousePos, bool &handled) {
    if (OnContextPopup)
        OnContextPopup(this, mousePos, handled);
}

TMouseActivate TControl::MouseActivate(TMouseButton button, TShiftState shift, int x, int y,
                                       int hitTest) {
    TMouseActivate result = maDefault;
    if (OnMouseActivate)
        OnMouseActivate(this, button, shift, x, y, hitTest, result);
    return result;
}

void TControl::DoGesture(const TGestureEventInfo &info, bool &handled) {
    if (OnGesture)
        OnGesture(this, info, handled);
}

bool TControl::Dragging() const {
    return DragSource() == this;
}

void TControl::EndDrag(bool drop) {
    if (Dragging())
        FinishDrag(drop);
}

void TControl::DragOver(TObject *source, int x, int y, TDragState state, bool &accept) {
    accept = false;
    if (OnDragOver) {
        accept = true;
        OnDragOver(this, source, x, y, state, accept);
    }
}

void TControl::DragDrop(TObject *source, int x, int y) {
    if (OnDragDrop)
        OnDragDrop(this, source, x, y);
}

PLATFORM_DESCRIBE(
    TControl,
    .Property("Align", &TControl::Align, &TControl::SetAlign)
        .Default(alNone)
        .Property("Anchors", &TControl::Anchors, &TControl::SetAnchors)
        .Default(TAnchors{akLeft, akTop})
        .Property("Color", &TControl::Color, &TControl::SetColor)
        .TypeName("TColor")
        .Stored(&TControl::IsColorStored)
        .Property("Constraints", &TControl::Constraints)
        .Property("Cursor", &TControl::Cursor, &TControl::SetCursor)
        .TypeName("TCursor")
        .Default(crDefault)
        .Property("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor)
        .TypeName("TCursor")
        .Default(crDrag)
        .Property("DragKind", &TControl::DragKind, &TControl::SetDragKind)
        .Default(dkDrag)
        .Property("DragMode", &TControl::DragMode, &TControl::SetDragMode)
        .Default(dmManual)
        .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
        .Default(true)
        .Property("Font", &TControl::Font, &TControl::SetFont)
        .Stored(&TControl::IsFontStored)
        .Property("Height", &TControl::Height, &TControl::SetHeight)
        .Property("Hint", &TControl::Hint, &TControl::SetHint)
        .Property("Left", &TControl::Left, &TControl::SetLeft)
        .Property("OnClick", &TControl::OnClick, &TControl::OnClick)
        .Property("OnContextPopup", &TControl::OnContextPopup, &TControl::OnContextPopup)
        .Property("OnDblClick", &TControl::OnDblClick, &TControl::OnDblClick)
        .Property("OnDragDrop", &TControl::OnDragDrop, &TControl::OnDragDrop)
        .Property("OnDragOver", &TControl::OnDragOver, &TControl::OnDragOver)
        .Property("OnEndDock", &TControl::OnEndDock, &TControl::OnEndDock)
        .Property("OnEndDrag", &TControl::OnEndDrag, &TControl::OnEndDrag)
        .Property("OnGesture", &TControl::OnGesture, &TControl::OnGesture)
        .Property("OnMouseActivate", &TControl::OnMouseActivate, &TControl::OnMouseActivate)
        .Property("OnMouseDown", &TControl::OnMouseDown, &TControl::OnMouseDown)
        .Property("OnMouseEnter", &TControl::OnMouseEnter, &TControl::OnMouseEnter)
        .Property("OnMouseLeave", &TControl::OnMouseLeave, &TControl::OnMouseLeave)
        .Property("OnMouseMove", &TControl::OnMouseMove, &TControl::OnMouseMove)
        .Property("OnMouseUp", &TControl::OnMouseUp, &TControl::OnMouseUp)
        .Property("OnMouseWheel", &TControl::OnMouseWheel, &TControl::OnMouseWheel)
        .Property("OnResize", &TControl::OnResize, &TControl::OnResize)
        .Property("OnStartDock", &TControl::OnStartDock, &TControl::OnStartDock)
        .Property("OnStartDrag", &TControl::OnStartDrag, &TControl::OnStartDrag)
        .Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
        .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true)
        .Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
        .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored(&TControl::IsShowHintStored)
        .Property("Top", &TControl::Top, &TControl::SetTop)
        .Property("Touch", &TControl::Touch, &TControl::SetTouch)
        .Property("Visible", &TControl::Visible, &TControl::SetVisible)
        .Default(true)
        .Property("Width", &TControl::Width, &TControl::SetWidth))

} // namespace platform
