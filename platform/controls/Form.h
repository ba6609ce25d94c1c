#pragma once
// Forms: top-level windows with a caption, border, position, the keyboard focus of their
// controls, closing, and modal runs; a form of a class with a stored layout reads it when made.

#include "platform/controls/WinControl.h"

#include <functional>
#include <string>
#include <string_view>

class QEventLoop;

namespace platform {

class TIcon;

/// The frame of a form.
PLATFORM_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
/// The buttons of a form's title bar.
PLATFORM_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;
/// Where a form opens.
PLATFORM_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
              poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
/// What closing a form does.
PLATFORM_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

/// The result of a modal form: the button that closed it.
using TModalResult = int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

/// A form is closing; Action says what happens to it.
using TCloseEvent = Method<void(TObject *Sender, TCloseAction &Action)>;
/// A form is asked whether it may close.
using TCloseQueryEvent = Method<void(TObject *Sender, bool &CanClose)>;

/// What a form designer is told by the controls of the form it edits.
class IFormDesigner {
public:
    virtual ~IFormDesigner() = default;
    /// The form was changed and has to be saved.
    virtual void Modified() = 0;
};

/// A top-level window. Width and Height are its client size. It keeps which of its controls
/// has the keyboard focus. Focus rules: SetFocus raises the old control's exit (and that of its
/// parents up to the common parent) and then the new control's enter, at once; a move started
/// inside an exit handler wins over the one that raised it. Another top-level window (a message
/// box, a modal form) taking the system's focus raises no exit. When the focused control stops
/// showing (its page is hidden), the focus moves to the next focusable tab stop of the form (or
/// to the form itself); when it is disabled, the form keeps the focus with no ActiveControl. The
/// exit fires once either way. A form shown without an ActiveControl focuses its first
/// focusable tab stop.
class TCustomForm : public TWinControl {
    PLATFORM_CLASS(TWinControl)

    explicit TCustomForm(TComponent *owner);
    ~TCustomForm() override;
    /// Reads the stored layout registered for the class (if any), then raises OnCreate.
    void AfterConstruction() override;
    void BeforeDestruction() override;

    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    /// The window's icon (an icon file), shown in the title bar and the task bar.
    TIcon *Icon() const { return FIcon; }
    /// Copies `value` into the icon.
    void SetIcon(TIcon *value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }

    /// The control with the keyboard focus, or null.
    TWinControl *ActiveControl() const { return FActiveControl; }
    /// Focuses `control` (when the form is showing) or makes it the control focused on show.
    void SetActiveControl(TWinControl *control);
    /// Moves the focus to `control` (null: the form itself) by the focus rules above.
    void FocusControl(TWinControl *control);
    /// Whether the window has the keyboard: true until the window system says otherwise. The
    /// focused control loses its focus (WM_KILLFOCUS) while the window is inactive, as the
    /// platform's window does, and gets it back (WM_SETFOCUS) on activation; exit and enter
    /// are not raised.
    bool WindowActive() const { return FWindowActive; }

    /// The designer editing the form, or null (always at run time).
    IFormDesigner *Designer() const { return FDesigner; }
    void SetDesigner(IFormDesigner *value) { FDesigner = value; }

    /// Shows the form, bringing it to the front.
    void Show();
    /// Asks the form to close: OnCloseQuery, then OnClose; closing the main form ends the
    /// program; a modal form ends its run with mrCancel.
    void Close();
    /// Shows the form modal to the whole program and returns its ModalResult once set and
    /// the form agrees to close (mrCancel when the program is terminated meanwhile).
    /// Raises EInvalidOperation when the form is already visible or disabled.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    /// Sets the result; a non-zero result ends a modal run.
    void SetModalResult(TModalResult value);

    bool IsTopLevel() const override { return true; }
    TRect ClientRect() const override { return Rect(0, 0, Width(), Height()); }
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void WndProc(TMessage &message) override;
    void Notification(TComponent *component, TOperation operation) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void CreateWnd() override;
    void VisibleChanged() override;
    /// Raises OnCreate.
    virtual void DoCreate();
    /// Raises OnCloseQuery; true when the form may close.
    virtual bool CloseQuery();

private:
    friend class TWinControl;

    // A modal run's result was set: asks OnCloseQuery and OnClose; false keeps the form open
    // (the result goes back to mrNone), caFree frees it once the run has returned.
    bool CloseModal();
    void ControlRemoving(TWinControl *control);
    // Whether the focus is inside `control` (not the form itself) while the form shows.
    bool HoldsFocusInside(const TWinControl *control) const;
    // `control` stopped showing: a focus inside it moves to the next tab stop.
    void ControlHidden(TWinControl *control);
    // `control` was disabled: a focus inside it goes to the form itself.
    void ControlDisabled(TWinControl *control);
    void ApplyWindowStyle();
    void IconChanged(TObject *sender);
    void PlaceOnScreen();
    bool SetFocusedControl(TWinControl *control);
    // The form's own dialog keys: Tab walks the tab stops, an arrow the focused control's
    // siblings; true when `key` was one of them.
    bool Navigate(WPARAM key);
    void GiveWidgetFocus(TWinControl *control);
    // The window system activated (true) or deactivated the window.
    void SetWindowActive(bool active);

    std::string FCaption;
    TIcon *FIcon;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    TWinControl *FActiveControl = nullptr;
    IFormDesigner *FDesigner = nullptr;
    unsigned FFocusSerial = 0;
    bool FWindowActive = true;
    TModalResult FModalResult = mrNone;
    QEventLoop *FModalLoop = nullptr;
};

/// A form as a program declares its windows.
class TForm : public TCustomForm {
    PLATFORM_CLASS(TCustomForm)
    using TCustomForm::TCustomForm;
};

/// The form `control` lies on, or null.
TCustomForm *GetParentForm(const TControl *control);

/// Registers the stored layout (text form) that forms of class `className` read when made.
void RegisterFormLayout(const std::string &className, std::string_view text);
/// Registers where that layout comes from: `load` gives its text each time a form of the class
/// is made, so a large layout is held only while a form reads it.
void RegisterFormLayout(const std::string &className, std::function<std::string()> load);

} // namespace platform
