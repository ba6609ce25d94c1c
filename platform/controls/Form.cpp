#include "platform/controls/Form.h"

#include "platform/controls/MouseState.h"
#include "platform/controls/SizeConstraints.h"
#include "platform/graphics/Icon.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/WindowMessages.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

namespace platform {
namespace {

std::map<std::string, std::function<std::string()>> &Layouts() {
    static std::map<std::string, std::function<std::string()>> layouts;
    return layouts;
}

// Ends a modal run's bookkeeping however the run ends.
class ModalRun {
public:
    ModalRun(QEventLoop *&slot, QEventLoop &loop) : FSlot(slot) { FSlot = &loop; }
    ~ModalRun() { FSlot = nullptr; }
    ModalRun(const ModalRun &) = delete;
    ModalRun &operator=(const ModalRun &) = delete;

private:
    QEventLoop *&FSlot;
};

// The arrow keys, and whether each moves forward in the tab order.
constexpr std::pair<WPARAM, bool> kArrows[] = {
    {VK_LEFT, false}, {VK_UP, false}, {VK_RIGHT, true}, {VK_DOWN, true}};

} // namespace

void RegisterFormLayout(const std::string &className, std::string_view text) {
    RegisterFormLayout(className, [text = std::string(text)] { return text; });
}

void RegisterFormLayout(const std::string &className, std::function<std::string()> load) {
    Layouts()[className] = std::move(load);
}

TCustomForm *GetParentForm(const TControl *control) {
    return control == nullptr ? nullptr : dynamic_cast<TCustomForm *>(control->TopParent());
}

TCustomForm::TCustomForm(TComponent *owner) : TWinControl(owner), FIcon(Create<TIcon>()) {
    FIcon->OnChange = TNotifyEvent(this, &TCustomForm::IconChanged);
    Application->SetMainFormShower(
        [](TComponent *form) { static_cast<TCustomForm *>(form)->Show(); });
    SetModalStartHandler(&CancelCapture);
    SetOwnerWindowFinder([](HWND window) -> QWidget * {
        const TWinControl *control = FindControl(window);
        return control != nullptr ? control->Widget() : nullptr;
    });
    FVisible = false;
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
    Free(FIcon);
}

void TCustomForm::AfterConstruction() {
    inherited::AfterConstruction();
    const auto layout = Layouts().find(ClassName());
    if (layout != Layouts().end())
        LoadForm(*this, layout->second());
    DoCreate();
}

void TCustomForm::BeforeDestruction() {
    if (OnDestroy)
        OnDestroy(this);
    FActiveControl = nullptr;
    Application->RemoveForm(this);
    inherited::BeforeDestruction();
}

void TCustomForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::SetCaption(const std::string &value) {
    if (StoreText(FCaption, value) && Widget() != nullptr)
        Widget()->setWindowTitle(QString::fromStdString(value));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    FBorderStyle = value;
    ApplyWindowStyle();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
    FBorderIcons = value;
    ApplyWindowStyle();
}

void TCustomForm::CreateWnd() {
    inherited::CreateWnd();
    Widget()->setWindowTitle(QString::fromStdString(FCaption));
    ApplyWindowStyle();
    IconChanged(FIcon);
}

void TCustomForm::SetIcon(TIcon *value) {
    FIcon->Assign(value);
}

void TCustomForm::IconChanged(TObject *) {
    if (Widget() != nullptr)
        Widget()->setWindowIcon(FIcon->Empty() ? QIcon()
                                               : QIcon(QPixmap::fromImage(FIcon->Decode())));
}

void TCustomForm::ApplyWindowStyle() {
    QWidget *widget = Widget();
    if (widget == nullptr)
        return;
    const bool sizeable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (FBorderStyle == bsNone)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint;
    if (FBorderIcons.Contains(biSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (FBorderIcons.Contains(biMinimize))
        flags |= Qt::WindowMinimizeButtonHint;
    if (FBorderIcons.Contains(biMaximize) && sizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    if (widget->windowFlags() != flags) {
        const bool shown = widget->isVisible();
        widget->setWindowFlags(flags);
        widget->setGeometry(Left(), Top(), Width(), Height()); // new flags forget the geometry
        if (shown)
            widget->show();
    }
    if (sizeable) {
        widget->setMinimumSize(Constraints()->MinWidth(), Constraints()->MinHeight());
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        widget->setFixedSize(Width(), Height());
    }
}

void TCustomForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    inherited::SetBounds(left, top, width, height);
    if (FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin && Widget() != nullptr)
        Widget()->setFixedSize(Width(), Height());
}

void TCustomForm::PlaceOnScreen() {
    constexpr TPosition kCentred[] = {poScreenCenter, poDesktopCenter, poMainFormCenter,
                                      poOwnerFormCenter};
    if (std::find(std::begin(kCentred), std::end(kCentred), FPosition) == std::end(kCentred))
        return;
    QRect area;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Over the main form; over the owner instead when that is a form and the position says so.
    const TCustomForm *over = nullptr;
    if (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter)
        over = dynamic_cast<const TCustomForm *>(Application->MainForm());
    if (const auto *owner = dynamic_cast<const TCustomForm *>(Owner());
        owner != nullptr && FPosition == poOwnerFormCenter)
        over = owner;
    if (over != nullptr && over != this && over->Widget() != nullptr)
        area = over->Widget()->geometry();
    SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2,
              Width(), Height());
}

void TCustomForm::Show() {
    SetVisible(true);
    if (Widget() != nullptr)
        Widget()->activateWindow();
}

void TCustomForm::VisibleChanged() {
    if (Visible()) {
        HandleNeeded();
        PlaceOnScreen();
        Widget()->show();
    } else if (Widget() != nullptr) {
        Widget()->hide();
    }
    inherited::VisibleChanged();
    if (Visible() && Showing() && FActiveControl == nullptr)
        SelectNext(nullptr, true, true);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    if (FModalLoop != nullptr) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (action == caFree)
        PostMessage(Handle(), CM_RELEASE, 0, 0); // not inside the handler that is closing it
    else if (action == caMinimize && Widget() != nullptr)
        Widget()->showMinimized();
    else
        SetVisible(false);
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || FModalLoop != nullptr)
        throw EInvalidOperation("Cannot make a visible window modal");
    NotifyModalStart();
    FModalResult = mrNone;
    HandleNeeded();
    Widget()->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    {
        const ModalRun run(FModalLoop, loop);
        Show();
        for (;;) {
            if (FModalResult == mrNone)
                Application->RunLoop(loop);
            if (Application->Terminated()) {
                FModalResult = mrCancel;
                break;
            }
            if (FModalResult != mrNone && CloseModal())
                break;
        }
    }
    SetVisible(false);
    Widget()->setWindowModality(Qt::NonModal);
    return FModalResult;
}

bool TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    // A handler that fails keeps the form open; its exception is shown.
    RunHandler([&] {
        if (!CloseQuery())
            return;
        action = caHide;
        if (OnClose)
            OnClose(this, action);
    });
    if (action == caNone) {
        FModalResult = mrNone;
        return false;
    }
    if (action == caFree)
        PostMessage(Handle(), CM_RELEASE, 0, 0); // once the run has returned
    return true;
}

void TCustomForm::SetModalResult(TModalResult value) {
    FModalResult = value;
    if (value != mrNone && FModalLoop != nullptr)
        FModalLoop->quit();
}

void TCustomForm::SetActiveControl(TWinControl *control) {
    if (Showing() && control != nullptr) {
        control->SetFocus();
        return;
    }
    FActiveControl = control;
}

void TCustomForm::FocusControl(TWinControl *control) {
    SetFocusedControl(control);
}

bool TCustomForm::SetFocusedControl(TWinControl *control) {
    // Counted before anything else: a move started by an exit or enter handler, even back to
    // the control that has the focus, ends the move that raised the handler.
    const unsigned serial = ++FFocusSerial;
    if (control == FActiveControl)
        return true;
    TWinControl *const old = FActiveControl;
    for (TWinControl *c = old; c != nullptr && c != this && !c->ContainsControl(control);
         c = c->Parent()) {
        c->Perform(CM_EXIT, 0, 0);
        if (serial != FFocusSerial)
            return false;
    }
    FActiveControl = control;
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
    if (old != nullptr)
        old->Perform(WM_KILLFOCUS, 0, 0);
    std::vector<TWinControl *> entered;
    for (TWinControl *c = control; c != nullptr && c != this && !c->ContainsControl(old);
         c = c->Parent())
        entered.insert(entered.begin(), c);
    for (TWinControl *c : entered) {
        c->Perform(CM_ENTER, 0, 0);
        if (serial != FFocusSerial)
            return false;
    }
    GiveWidgetFocus(control);
    if (control != nullptr)
        control->Perform(WM_SETFOCUS, 0, 0);
    return true;
}

void TCustomForm::GiveWidgetFocus(TWinControl *control) {
    // Keys reach the widget with Qt's focus, or the window; the router passes them on to the
    // focused control. A widget that edits by itself (it takes focus) needs Qt's focus too.
    QWidget *widget = control != nullptr ? control->Widget() : nullptr;
    if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus)
        widget->setFocus(Qt::OtherFocusReason);
    else if (Widget() != nullptr && Widget()->focusWidget() != nullptr)
        Widget()->focusWidget()->clearFocus();
}

void TCustomForm::SetWindowActive(bool active) {
    if (active == FWindowActive)
        return;
    FWindowActive = active;
    if (FActiveControl != nullptr)
        FActiveControl->Perform(active ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
}

void TCustomForm::ControlRemoving(TWinControl *control) {
    if (FActiveControl != nullptr && control->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
}

bool TCustomForm::HoldsFocusInside(const TWinControl *control) const {
    return control != this && Showing() && !ComponentState().Contains(csDestroying) &&
           FActiveControl != nullptr && control->ContainsControl(FActiveControl);
}

void TCustomForm::ControlHidden(TWinControl *control) {
    if (HoldsFocusInside(control))
        SetFocusedControl(FindNextControl(FActiveControl, true, true, false));
}

void TCustomForm::ControlDisabled(TWinControl *control) {
    if (HoldsFocusInside(control))
        SetFocusedControl(nullptr);
}

void TCustomForm::WndProc(TMessage &message) {
    switch (message.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case WM_ACTIVATE:
        SetWindowActive(message.WParam != WA_INACTIVE);
        return;
    case CM_RELEASE:
        Free(this);
        return;
    case CM_SHOWINGCHANGED:
        if (Showing() && OnShow)
            OnShow(this);
        else if (!Showing() && OnHide)
            OnHide(this);
        return;
    case CM_DIALOGKEY:
        if (Navigate(message.WParam)) {
            message.Result = 1;
            return;
        }
        inherited::WndProc(message);
        return;
    default:
        inherited::WndProc(message);
    }
}

bool TCustomForm::Navigate(WPARAM key) {
    const TShiftState shift = KeyboardShiftState();
    if (shift.Contains(ssAlt))
        return false;
    if (key == VK_TAB) {
        if (shift.Contains(ssCtrl))
            return false; // Ctrl+Tab is the controls' own (a page control's next page)
        SelectNext(FActiveControl, !shift.Contains(ssShift), true);
        return true;
    }
    const auto arrow = std::find_if(std::begin(kArrows), std::end(kArrows),
                                    [key](const auto &entry) { return entry.first == key; });
    if (arrow == std::end(kArrows) || FActiveControl == nullptr ||
        FActiveControl->Parent() == nullptr)
        return false;
    FActiveControl->Parent()->SelectNext(FActiveControl, arrow->second, false);
    return true;
}

void TCustomForm::Notification(TComponent *component, TOperation operation) {
    inherited::Notification(component, operation);
    if (operation == opRemove && component == FActiveControl)
        FActiveControl = nullptr;
}

PLATFORM_DESCRIBE(
    TCustomForm,
    .Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
        .Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize})
        .Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
        .Default(bsSizeable)
        .Property("Caption", &TCustomForm::Caption, &TCustomForm::SetCaption)
        .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
        .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
        .Property("Icon", &TCustomForm::Icon, &TCustomForm::SetIcon)
        .Property("OnClose", &TCustomForm::OnClose, &TCustomForm::OnClose)
        .Property("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::OnCloseQuery)
        .Property("OnCreate", &TCustomForm::OnCreate, &TCustomForm::OnCreate)
        .Property("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::OnDestroy)
        .Property("OnHide", &TCustomForm::OnHide, &TCustomForm::OnHide)
        .Property("OnShow", &TCustomForm::OnShow, &TCustomForm::OnShow)
        .Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition)
        .Default(poDesigned)
        // A form starts hidden, so a visible one is what must be written.
        .Redeclare("Visible")
        .Default(false))

PLATFORM_DESCRIBE(TForm, )

} // namespace platform
