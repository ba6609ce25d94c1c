#pragma once
// A control with a window: child controls, the keyboard focus and keys, its own paint with
// double buffering, and alignment of its children.

#include "platform/controls/Control.h"

#include <vector>

class QImage;
class QPoint;
class QWidget;

namespace platform {

/// A control docked in `Sender` is about to leave for NewTarget; clear Allow to keep it.
using TUnDockEvent =
    Method<void(TObject *Sender, TControl *Client, TWinControl *NewTarget, bool &Allow)>;

/// A windowed control. Its window is a Qt widget inside its parent's widget (made when the
/// parent's window exists or when Handle is asked for), and a message target whose HWND takes
/// SendMessage, PostMessage and SetTimer; every message reaches WndProc.
///
/// Painting: on a paint the control gets a device context on a back buffer of its client size;
/// WM_ERASEBKGND (WParam: that HDC) erases it, WM_PAINT (WParam: the HDC) paints the window
/// (the base calls PaintWindow), then the graphic child controls are painted and the buffer is
/// shown. A parent asked with Perform(WM_PAINT, dc) paints only its own window into `dc`.
///
/// A subclass overrides, as it needs: CreateWnd (call inherited first), DestroyWnd, PaintWindow,
/// KeyDown/KeyUp/KeyPress, DoEnter/DoExit, AlignControls/AdjustClientRect, CreateWidget (a
/// widget of its own class), WidgetHandlesInput, and what TControl lists.
class TWinControl : public TControl {
    PLATFORM_CLASS(TControl)

    explicit TWinControl(TComponent *owner);
    ~TWinControl() override;
    void BeforeDestruction() override;

    /// The number of child controls.
    int ControlCount() const { return int(FControls.size()); }
    /// A child control in z-order (0 is the bottom).
    TControl *Controls(int index) const;
    /// Calls `proc` for each child control this component streams (the children it owns).
    void GetChildren(const std::function<void(TComponent *)> &proc, TComponent *root) override;
    /// The topmost visible child control at a client point (disabled ones too when asked), or
    /// null.
    TControl *ControlAtPos(TPoint point, bool allowDisabled) const;
    /// Whether `control` is this control or lies inside it.
    bool ContainsControl(const TControl *control) const;
    /// Sends `message` to every child control.
    void Broadcast(TMessage &message);

    /// The window's message target, made on first use.
    HWND Handle();
    /// Whether the window exists.
    bool HandleAllocated() const { return FHandle != nullptr; }
    /// Makes the window (and those of the children) when it does not exist yet.
    void HandleNeeded();
    /// The Qt widget of the window, or null before it is made; for the platform's own use.
    QWidget *Widget() const { return FWidget; }

    /// The position in the parent's tab order, or -1 without a parent.
    int TabOrder() const;
    /// Moves the control to `value` in its parent's tab order (clamped to the siblings). While
    /// the control is read the value is kept and applied once all its siblings are read.
    void SetTabOrder(int value);
    /// Reads the control and its children, then gives the children their stored tab order.
    void ReadState(TReader &reader) override;
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    /// Whether the control may take the focus now: it and every parent visible and enabled.
    virtual bool CanFocus() const;
    /// Whether the control has the keyboard focus.
    bool Focused() const;
    /// Whether the control shows the focus (caret, focus frame): focused, in the active window.
    bool ShowsFocus() const;
    /// Gives the control the keyboard focus; raises EInvalidOperation when it cannot take it.
    virtual void SetFocus();
    /// Moves the focus from `current` to the next (or previous) control in tab order inside
    /// this one: a tab stop at any depth when `checkTabStop`, else any of its own children (as
    /// the arrow keys move between the controls of one parent).
    void SelectNext(TWinControl *current, bool forward, bool checkTabStop);
    /// The focusable windowed controls inside this one, in tab order.
    std::vector<TWinControl *> TabOrderList() const;

    /// Re-places every aligned and anchored child. Children aligned to one edge dock in the
    /// order they stand in (top to bottom for alTop, and so on).
    void Realign();
    /// Stops (and, when the count returns to 0, runs) alignment while several children change.
    void DisableAlign();
    void EnableAlign();

    bool Showing() const override { return FShowing; }
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void Invalidate() override;
    /// Marks a part of this window for a paint; a graphic child's area ends here.
    void InvalidateArea(const TRect &area) override;
    void Repaint() override;
    void Update() override;
    TPoint ClientOrigin() const override;
    void WndProc(TMessage &message) override;

    /// Whether the control is a top-level window (a form).
    virtual bool IsTopLevel() const { return false; }
    /// Paints the children that have no window into `dc`, from `first` upwards (null: all).
    void PaintControls(HDC dc, TControl *first);
    /// Asks the parent to erase and paint its own window into `dc`, shifted by this control's
    /// position, so that a control that paints transparently shows its parent behind it.
    void PaintParentBackground(HDC dc);

    /// Asks whether a control dragged to dock may dock here; the base asks OnDockOver.
    virtual void DockOver(TControl *source, int x, int y, TDragState state, bool &accept);
    /// Docks a dragged control here; the base raises OnDockDrop.
    virtual void DockDrop(TControl *source, int x, int y);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TDragOverEvent OnDockOver;
    TDragDropEvent OnDockDrop;
    TUnDockEvent OnUnDock;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    /// Makes the window; runs when the window is first needed.
    virtual void CreateWnd();
    /// Ends the window; WM_DESTROY has been handled.
    virtual void DestroyWnd();
    /// Makes the widget of the window; the base makes a plain painted widget.
    virtual QWidget *CreateWidget(QWidget *parent);
    /// Whether the widget handles mouse and keys itself after the messages were delivered.
    virtual bool WidgetHandlesInput() const { return false; }
    /// Paints the window's content into `dc`; the base paints nothing.
    virtual void PaintWindow(HDC dc);
    /// Docks the aligned children into `rect` and keeps anchored children at their distances;
    /// `control` is the one whose change asked for it (null: none).
    virtual void AlignControls(TControl *control, TRect &rect);
    /// The part of the client area aligned children fill; the base leaves the client rect.
    virtual void AdjustClientRect(TRect &rect);
    /// A key went down (repeats included); raises OnKeyDown.
    virtual void KeyDown(uint16_t &key, TShiftState shift);
    /// A key went up; raises OnKeyUp.
    virtual void KeyUp(uint16_t &key, TShiftState shift);
    /// A character was typed; raises OnKeyPress.
    virtual void KeyPress(char16_t &key);
    /// The focus entered the control; raises OnEnter.
    virtual void DoEnter();
    /// The focus left the control; raises OnExit.
    virtual void DoExit();
    void VisibleChanged() override;
    /// Re-places the window and sends WM_SIZE, which realigns the children and then raises
    /// Resize.
    void SizeChanged() override;
    /// Takes the focus from inside the control when it is disabled: the form keeps it.
    void EnabledChanged() override;
    /// The control after `current` (before it when not `forward`) in the tab order of the
    /// controls inside this one, round the end, that can take the focus: a tab stop at any
    /// depth when `checkTabStop`, one of this control's own children when `checkParent`.
    /// Null when there is none.
    TWinControl *FindNextControl(TWinControl *current, bool forward, bool checkTabStop,
                                 bool checkParent) const;

private:
    friend class TControl;
    friend class TCustomForm;
    friend class ControlWidget;
    friend class InputRouter;

    void InsertControl(TControl *control);
    // Realigns after `control` (null: none) changed; it docks first among its equals.
    void AlignControl(TControl *control);
    void RemoveControl(TControl *control);
    void CreateHandle();
    void DestroyHandle();
    void PlaceWidget();
    void UpdateShowing();
    // Erase, paint and children into a back buffer of part of the client area: `origin` is
    // the client point at the buffer's top-left pixel.
    void PaintBuffer(QImage &buffer, const QPoint &origin);
    void HandleKeyMessage(TMessage &message);
    void FreeChildren();
    void MoveInTabList(int value);
    void FixupTabList();

    std::vector<TControl *> FControls; // z-order, bottom first
    std::vector<TWinControl *> FTabList;
    HWND FHandle = nullptr;
    QWidget *FWidget = nullptr;
    bool FShowing = false;
    bool FTabStop = false;
    int FStoredTabOrder = -1; // read but not yet applied
    int FAlignLevel = 0;
    bool FAligning = false;
    bool FPaintPending = false;
};

/// The windowed control whose message target is `window`, or null.
TWinControl *FindControl(HWND window);

} // namespace platform
