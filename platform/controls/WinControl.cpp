#include "platform/controls/WinControl.h"

#include "platform/controls/ControlWidget.h"
#include "platform/controls/Form.h"
#include "platform/controls/InputRouter.h"
#include "platform/controls/MouseState.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/PaintMessages.h"
#include "platform/ui/WindowMessages.h"

#include <QColor>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

std::unordered_map<HWND, TWinControl *> &ControlsByHandle() {
    static std::unordered_map<HWND, TWinControl *> map;
    return map;
}

// Deletes a device context when the paint that made it ends, also by an exception.
class ScopedContext {
public:
    explicit ScopedContext(QImage *image)
        : FHandle(RegisterDeviceContext(std::make_unique<DeviceContext>(image))) {}
    ~ScopedContext() { DeleteDeviceContext(FHandle); }
    ScopedContext(const ScopedContext &) = delete;
    ScopedContext &operator=(const ScopedContext &) = delete;
    HDC Handle() const { return FHandle; }

private:
    HDC FHandle;
};

// Shifts a context's window origin, and clips it to `clip` logical pixels from the new origin
// when given, for the time a nested paint runs.
class ShiftedOrigin {
public:
    ShiftedOrigin(DeviceContext &context, TPoint shift, std::optional<QSize> clip = std::nullopt)
        : FContext(context), FLevel(context.Save()) {
        const QPoint origin = context.WindowOrigin() + QPoint(shift.X, shift.Y);
        context.SetWindowOrigin(origin);
        if (clip) {
            const QRegion area(QRect(-origin, *clip));
            const auto &old = context.ClipRegion();
            context.SetClipRegion(old ? *old & area : area);
        }
    }
    ~ShiftedOrigin() { FContext.Restore(FLevel); }
    ShiftedOrigin(const ShiftedOrigin &) = delete;
    ShiftedOrigin &operator=(const ShiftedOrigin &) = delete;

private:
    DeviceContext &FContext;
    int FLevel;
};

// How an aligned child is docked: which edge of the remaining rectangle it takes.
void DockChild(TControl *control, TRect &rect) {
    const int w = control->Width();
    const int h = control->Height();
    TRect bounds;
    switch (control->Align()) {
    case alTop:
        bounds = Rect(rect.Left, rect.Top, rect.Right, rect.Top + h);
        rect.Top += h;
        break;
    case alBottom:
        bounds = Rect(rect.Left, rect.Bottom - h, rect.Right, rect.Bottom);
        rect.Bottom -= h;
        break;
    case alLeft:
        bounds = Rect(rect.Left, rect.Top, rect.Left + w, rect.Bottom);
        rect.Left += w;
        break;
    case alRight:
        bounds = Rect(rect.Right - w, rect.Top, rect.Right, rect.Bottom);
        rect.Right -= w;
        break;
    case alClient:
        bounds = rect;
        break;
    default:
        return;
    }
    control->SetBounds(bounds.Left, bounds.Top, std::max(bounds.Width(), 0),
                       std::max(bounds.Height(), 0));
}

// Whether `c1` docks before `c2` among the children aligned to `align`: by where each stands,
// so moving an aligned control past another changes their order. A tie at the bottom or the
// right puts the later one nearer that edge.
bool AlignsBefore(const TControl *c1, const TControl *c2, TAlign align) {
    switch (align) {
    case alTop:
        return c1->Top() < c2->Top();
    case alBottom:
        return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
    case alLeft:
        return c1->Left() < c2->Left();
    case alRight:
        return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
    default:
        return false;
    }
}

} // namespace

TWinControl *FindControl(HWND window) {
    const auto found = ControlsByHandle().find(window);
    return found == ControlsByHandle().end() ? nullptr : found->second;
}

TWinControl::TWinControl(TComponent *owner) : TControl(owner) {}

TWinControl::~TWinControl() = default;

void TWinControl::BeforeDestruction() {
    Destroying();
    if (TCustomForm *form = GetParentForm(this))
        form->ControlRemoving(this);
    DestroyHandle();
    FreeChildren();
    inherited::BeforeDestruction();
}

void TWinControl::FreeChildren() {
    // Children owned elsewhere are only let go; children nobody owns go with their parent.
    while (!FControls.empty()) {
        TControl *child = FControls.back();
        FControls.pop_back();
        child->FParent = nullptr;
        if (child->Owner() == nullptr)
            Free(child);
    }
    FTabList.clear();
}

TControl *TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
    return FControls[size_t(index)];
}

void TWinControl::GetChildren(const std::function<void(TComponent *)> &proc, TComponent *root) {
    for (TControl *control : FControls)
        if (control->Owner() == root)
            proc(control);
    if (root == this)
        TComponent::GetChildren(proc, root);
}

TControl *TWinControl::ControlAtPos(TPoint point, bool allowDisabled) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl *control = *it;
        if (control->Visible() && (allowDisabled || control->Enabled()) &&
            PtInRect(control->BoundsRect(), point) &&
            control->Perform(WM_NCHITTEST, 0, 0) != HTTRANSPARENT)
            return control;
    }
    return nullptr;
}

bool TWinControl::ContainsControl(const TControl *control) const {
    for (; control != nullptr; control = control->Parent())
        if (control == this)
            return true;
    return false;
}

void TWinControl::Broadcast(TMessage &message) {
    for (TControl *control : std::vector<TControl *>(FControls)) {
        control->WndProc(message);
        if (message.Result != 0)
            return;
    }
}

void TWinControl::InsertControl(TControl *control) {
    control->FParent = this;
    FControls.push_back(control);
    auto *windowed = dynamic_cast<TWinControl *>(control);
    if (windowed != nullptr)
        FTabList.push_back(windowed);
    control->ParentLooksChanged();
    control->ParentShowHintChanged();
    if (windowed != nullptr && HandleAllocated())
        windowed->CreateHandle();
    if (windowed != nullptr)
        windowed->UpdateShowing();
    control->UpdateBoundsRect(control->BoundsRect());
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), 1);
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), 1);
    AlignControl(control);
    control->InvalidateControl();
}

void TWinControl::RemoveControl(TControl *control) {
    const bool destroying = ComponentState().Contains(csDestroying);
    if (!destroying) {
        Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), 0);
        Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<WPARAM>(control), 0);
    }
    auto *windowed = dynamic_cast<TWinControl *>(control);
    if (windowed != nullptr) {
        if (TCustomForm *form = GetParentForm(this))
            form->ControlRemoving(windowed);
        windowed->DestroyHandle();
        std::erase(FTabList, windowed);
    }
    control->InvalidateControl();
    std::erase(FControls, control);
    control->FParent = nullptr;
    if (windowed != nullptr)
        windowed->UpdateShowing();
    if (!destroying)
        Realign();
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (HandleAllocated())
        return;
    if (FParent != nullptr)
        FParent->HandleNeeded();
    CreateHandle();
}

void TWinControl::CreateHandle() {
    if (HandleAllocated())
        return;
    if (FParent != nullptr && !FParent->HandleAllocated())
        return; // made with the parent's window
    CreateWnd();
    for (TWinControl *child : std::vector<TWinControl *>(FTabList))
        child->CreateHandle();
}

void TWinControl::CreateWnd() {
    FHandle = AllocateHWnd([this](TMessage &message) { WndProc(message); });
    ControlsByHandle()[FHandle] = this;
    FWidget = CreateWidget(FParent != nullptr ? FParent->FWidget : nullptr);
    // Touch gestures reach the control where the platform recognises them.
    FWidget->setAttribute(Qt::WA_AcceptTouchEvents);
    FWidget->grabGesture(Qt::PanGesture);
    FWidget->grabGesture(Qt::PinchGesture);
    InputRouter::Watch(FWidget, this);
    PlaceWidget();
}

QWidget *TWinControl::CreateWidget(QWidget *parent) {
    return new ControlWidget(this, parent);
}

void TWinControl::PlaceWidget() {
    if (FWidget == nullptr)
        return;
    if (FWidget->geometry() != QRect(Left(), Top(), Width(), Height()))
        FWidget->setGeometry(Left(), Top(), Width(), Height());
    if (FParent != nullptr) {
        // Qt stacks siblings in the order they are raised: raise the windowed ones bottom first.
        for (TControl *sibling : FParent->FControls)
            if (auto *w = dynamic_cast<TWinControl *>(sibling); w && w->FWidget)
                w->FWidget->raise();
    }
    if (!IsTopLevel())
        FWidget->setVisible(Visible());
}

void TWinControl::DestroyHandle() {
    if (!HandleAllocated())
        return;
    Perform(WM_DESTROY, 0, 0);
    for (TWinControl *child : FTabList)
        child->DestroyHandle();
    DestroyWnd();
}

void TWinControl::DestroyWnd() {
    InputRouter::Forget(FWidget);
    delete FWidget;
    FWidget = nullptr;
    ControlsByHandle().erase(FHandle);
    DeallocateHWnd(FHandle);
    FHandle = nullptr;
}

void TWinControl::UpdateShowing() {
    const bool showing =
        Visible() && (FParent != nullptr ? FParent->FShowing : IsTopLevel() && HandleAllocated());
    if (showing != FShowing) {
        FShowing = showing;
        Perform(CM_SHOWINGCHANGED, 0, 0);
    }
    for (TWinControl *child : std::vector<TWinControl *>(FTabList))
        child->UpdateShowing();
    if (!showing)
        if (TCustomForm *form = GetParentForm(this))
            form->ControlHidden(this);
}

void TWinControl::EnabledChanged() {
    inherited::EnabledChanged();
    if (!Enabled())
        if (TCustomForm *form = GetParentForm(this))
            form->ControlDisabled(this);
}

void TWinControl::VisibleChanged() {
    if (FWidget != nullptr && !IsTopLevel())
        FWidget->setVisible(Visible());
    UpdateShowing();
    inherited::VisibleChanged();
}

int TWinControl::TabOrder() const {
    if (FParent == nullptr)
        return -1;
    const auto &list = FParent->FTabList;
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (ComponentState().Contains(csReading)) {
        FStoredTabOrder = value; // siblings stored later may come before it
        return;
    }
    MoveInTabList(value);
}

void TWinControl::MoveInTabList(int value) {
    if (FParent == nullptr)
        return;
    auto &list = FParent->FTabList;
    list.erase(std::find(list.begin(), list.end(), this));
    value = std::clamp(value, 0, int(list.size()));
    list.insert(list.begin() + value, this);
}

void TWinControl::ReadState(TReader &reader) {
    inherited::ReadState(reader);
    FixupTabList();
}

void TWinControl::FixupTabList() {
    // Each child read with a stored place takes it, in the order of the places; the others keep
    // the places they were read into.
    std::vector<TWinControl *> placed(FTabList.size(), nullptr);
    for (TWinControl *child : FTabList) {
        const int order = std::exchange(child->FStoredTabOrder, -1);
        if (order >= 0 && size_t(order) < placed.size())
            placed[size_t(order)] = child;
    }
    for (size_t i = 0; i < placed.size(); ++i)
        if (placed[i] != nullptr)
            placed[i]->MoveInTabList(int(i));
}

bool TWinControl::CanFocus() const {
    for (const TControl *c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    const TWinControl *top = TopParent();
    return top != nullptr && top->IsTopLevel();
}

bool TWinControl::Focused() const {
    const TCustomForm *form = GetParentForm(this);
    return form != nullptr && form->ActiveControl() == this;
}

bool TWinControl::ShowsFocus() const {
    const TCustomForm *form = GetParentForm(this);
    return form != nullptr && form->ActiveControl() == this && form->WindowActive();
}

void TWinControl::SetFocus() {
    TCustomForm *form = GetParentForm(this);
    if (!CanFocus() || form == nullptr)
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    form->FocusControl(this == form ? nullptr : this);
}

std::vector<TWinControl *> TWinControl::TabOrderList() const {
    std::vector<TWinControl *> list;
    for (TWinControl *child : FTabList) {
        list.push_back(child);
        const auto inner = child->TabOrderList();
        list.insert(list.end(), inner.begin(), inner.end());
    }
    return list;
}

void TWinControl::SelectNext(TWinControl *current, bool forward, bool checkTabStop) {
    if (TWinControl *next = FindNextControl(current, forward, checkTabStop, !checkTabStop))
        next->SetFocus();
}

TWinControl *TWinControl::FindNextControl(TWinControl *current, bool forward, bool checkTabStop,
                                          bool checkParent) const {
    std::vector<TWinControl *> list = TabOrderList();
    if (!forward)
        std::reverse(list.begin(), list.end());
    const auto start = std::find(list.begin(), list.end(), current);
    const size_t from = start == list.end() ? list.size() - 1 : size_t(start - list.begin());
    for (size_t step = 1; step <= list.size(); ++step) {
        TWinControl *candidate = list[(from + step) % list.size()];
        if (candidate != current && candidate->CanFocus() &&
            (!checkTabStop || candidate->TabStop()) &&
            (!checkParent || candidate->Parent() == this))
            return candidate;
    }
    return nullptr;
}

void TWinControl::Realign() {
    AlignControl(nullptr);
}

void TWinControl::AlignControl(TControl *control) {
    if (FAlignLevel > 0 || FAligning || ComponentState().Contains(csDestroying))
        return;
    FAligning = true;
    try {
        TRect rect = ClientRect();
        AdjustClientRect(rect);
        AlignControls(control, rect);
    } catch (...) {
        FAligning = false;
        throw;
    }
    FAligning = false;
}

void TWinControl::DisableAlign() {
    ++FAlignLevel;
}

void TWinControl::EnableAlign() {
    if (--FAlignLevel == 0)
        Realign();
}

void TWinControl::AdjustClientRect(TRect &) {}

void TWinControl::AlignControls(TControl *control, TRect &rect) {
    const TRect client = ClientRect();
    for (TControl *anchored : std::vector<TControl *>(FControls)) {
        if (!anchored->Visible() || anchored->Align() != alNone)
            continue;
        // Keep the distance to each anchored far edge; stretch when the near edge is anchored.
        const TAnchors anchors = anchored->Anchors();
        const TRect rules = anchored->FAnchorRules;
        int left = anchored->Left(), top = anchored->Top();
        int width = anchored->Width(), height = anchored->Height();
        if (anchors.Contains(akRight)) {
            const int right = client.Right - rules.Right;
            if (anchors.Contains(akLeft))
                width = right - left;
            else
                left = right - width;
        }
        if (anchors.Contains(akBottom)) {
            const int bottom = client.Bottom - rules.Bottom;
            if (anchors.Contains(akTop))
                height = bottom - top;
            else
                top = bottom - height;
        }
        anchored->SetBounds(left, top, std::max(width, 0), std::max(height, 0));
    }
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        // The control that changed goes first, unless another stands before it.
        std::vector<TControl *> order;
        if (control != nullptr && control->Parent() == this && control->Visible() &&
            control->Align() == align)
            order.push_back(control);
        for (TControl *child : FControls) {
            if (child == control || !child->Visible() || child->Align() != align)
                continue;
            order.insert(std::find_if(order.begin(), order.end(),
                                      [&](const TControl *placed) {
                                          return AlignsBefore(child, placed, align);
                                      }),
                         child);
        }
        for (TControl *child : order)
            DockChild(child, rect);
    }
}

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    inherited::SetBounds(left, top, width, height);
    PlaceWidget();
}

void TWinControl::SizeChanged() {
    PlaceWidget();
    Perform(WM_SIZE, 0, MAKELPARAM(ClientWidth(), ClientHeight()));
    Invalidate();
}

void TWinControl::Invalidate() {
    FPaintPending = true;
    if (FWidget != nullptr)
        FWidget->update();
}

void TWinControl::InvalidateArea(const TRect &area) {
    FPaintPending = true;
    if (FWidget != nullptr)
        FWidget->update(QRect(area.Left, area.Top, area.Width(), area.Height()));
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

void TWinControl::Update() {
    if (FWidget != nullptr && FPaintPending && FShowing)
        FWidget->repaint();
}

TPoint TWinControl::ClientOrigin() const {
    if (FWidget == nullptr)
        return inherited::ClientOrigin();
    const QPoint origin = FWidget->mapToGlobal(QPoint(0, 0));
    return Point(origin.x(), origin.y());
}

void TWinControl::PaintBuffer(QImage &buffer, const QPoint &origin) {
    FPaintPending = false;
    buffer.fill(Qt::transparent);
    const ScopedContext context(&buffer);
    FindDeviceContext(context.Handle())->SetDeviceOrigin(origin);
    const auto dc = reinterpret_cast<WPARAM>(context.Handle());
    Perform(WM_ERASEBKGND, dc, 0);
    Perform(WM_PAINT, dc, 0);
    PaintControls(context.Handle(), nullptr);
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC dc, TControl *first) {
    DeviceContext *context = FindDeviceContext(dc);
    if (context == nullptr)
        return;
    auto it =
        first == nullptr ? FControls.begin() : std::find(FControls.begin(), FControls.end(), first);
    for (; it != FControls.end(); ++it) {
        TControl *control = *it;
        if (dynamic_cast<TWinControl *>(control) != nullptr || !control->Visible())
            continue;
        const ShiftedOrigin shifted(*context, Point(-control->Left(), -control->Top()),
                                    QSize(control->Width(), control->Height()));
        control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    }
}

void TWinControl::PaintParentBackground(HDC dc) {
    DeviceContext *context = FindDeviceContext(dc);
    if (FParent == nullptr || context == nullptr)
        return;
    const ShiftedOrigin shifted(*context, Point(Left(), Top()));
    FParent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    FParent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
}

void TWinControl::WndProc(TMessage &message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        if (DeviceContext *context = FindDeviceContext(reinterpret_cast<HDC>(message.WParam))) {
            const TColor rgb = ColorToRGB(Color());
            context->Painter().fillRect(0, 0, ClientWidth(), ClientHeight(),
                                        QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
            message.Result = 1;
        }
        return;
    case WM_PAINT:
        PaintWindow(reinterpret_cast<HDC>(message.WParam));
        return;
    case WM_SIZE: // the children first: OnResize sees them in place
        Realign();
        if (!ComponentState().Contains(csLoading))
            Resize();
        return;
    case CM_ENTER:
        DoEnter();
        return;
    case CM_EXIT:
        DoExit();
        return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
        Broadcast(message);
        return;
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
        inherited::WndProc(message);
        for (TControl *control : std::vector<TControl *>(FControls))
            control->ParentLooksChanged();
        return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
        HandleKeyMessage(message);
        return;
    default:
        inherited::WndProc(message);
    }
}

void TWinControl::HandleKeyMessage(TMessage &message) {
    if (!Enabled())
        return;
    const TShiftState shift = KeyboardShiftState();
    if (message.Msg == WM_CHAR) {
        char16_t key = char16_t(message.WParam);
        KeyPress(key);
        message.WParam = key;
        message.Result = key == 0;
        return;
    }
    uint16_t key = uint16_t(message.WParam);
    if (message.Msg == WM_KEYUP || message.Msg == WM_SYSKEYUP)
        KeyUp(key, shift);
    else
        KeyDown(key, shift);
    message.WParam = key;
    message.Result = key == 0;
}

void TWinControl::KeyDown(uint16_t &key, TShiftState shift) {
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(uint16_t &key, TShiftState shift) {
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char16_t &key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::DockOver(TControl *source, int x, int y, TDragState state, bool &accept) {
    accept = false;
    if (OnDockOver) {
        accept = true;
        OnDockOver(this, source, x, y, state, accept);
    }
}

void TWinControl::DockDrop(TControl *source, int x, int y) {
    if (OnDockDrop)
        OnDockDrop(this, source, x, y);
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

PLATFORM_DESCRIBE(TWinControl,
                  .Property("OnDockDrop", &TWinControl::OnDockDrop, &TWinControl::OnDockDrop)
                      .Property("OnDockOver", &TWinControl::OnDockOver, &TWinControl::OnDockOver)
                      .Property("OnEnter", &TWinControl::OnEnter, &TWinControl::OnEnter)
                      .Property("OnExit", &TWinControl::OnExit, &TWinControl::OnExit)
                      .Property("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::OnKeyDown)
                      .Property("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::OnKeyPress)
                      .Property("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::OnKeyUp)
                      .Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
                      .Default(-1)
                      .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
                      .Default(false)
                      .Property("OnUnDock", &TWinControl::OnUnDock, &TWinControl::OnUnDock))

} // namespace platform
