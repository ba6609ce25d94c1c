#pragma once
// The base of every control: a component with a place in a parent's client area, visibility,
// mouse input, painting requests and the messages they arrive as.

#include "platform/controls/ControlTypes.h"
#include "platform/controls/TouchManager.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/rtl/Component.h"
#include "platform/ui/Messages.h"

#include <string>

namespace platform {

class TWinControl;
class TFont;
class TSizeConstraints;

/// A control. Without a window of its own (TGraphicControl) it is painted inside its parent's
/// paint and receives the mouse input its parent routes to it; TWinControl adds a window.
///
/// A subclass overrides, as it needs: WndProc (call inherited for what it does not handle),
/// MouseDown/MouseMove/MouseUp, Click, Resize, DoMouseWheel/MouseWheelHandler, DragOver/DragDrop,
/// Loaded, Notification and SetBounds (call inherited). All run on the main thread.
class TControl : public TComponent {
    PLATFORM_CLASS(TComponent)

    explicit TControl(TComponent *owner);
    ~TControl() override;
    void BeforeDestruction() override;

    /// The windowed control this one is placed in, or null.
    TWinControl *Parent() const { return FParent; }
    /// Moves the control into `parent` (null: out of any parent), on top of its siblings.
    virtual void SetParent(TWinControl *parent);
    bool HasParent() const override { return true; }
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *parent) override;

    int32_t Left() const { return FLeft; }
    void SetLeft(int32_t value) { SetBounds(value, FTop, FWidth, FHeight); }
    int32_t Top() const { return FTop; }
    void SetTop(int32_t value) { SetBounds(FLeft, value, FWidth, FHeight); }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t value) { SetBounds(FLeft, FTop, value, FHeight); }
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t value) { SetBounds(FLeft, FTop, FWidth, value); }
    /// Places the control in its parent's client coordinates, within its Constraints; a size
    /// change raises Resize and realigns the parent.
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    /// The control's rectangle in its parent's client coordinates.
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    /// The client area in the control's own coordinates.
    virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
    int32_t ClientWidth() const { return ClientRect().Width(); }
    void SetClientWidth(int32_t value);
    int32_t ClientHeight() const { return ClientRect().Height(); }
    void SetClientHeight(int32_t value);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value);
    TSizeConstraints *Constraints() const { return FConstraints; }

    bool Visible() const { return FVisible; }
    /// Shows or hides the control; CM_VISIBLECHANGED follows a change.
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// Visible and every parent showing (a form: visible).
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    /// Enables or disables input; CM_ENABLEDCHANGED follows a change.
    void SetEnabled(bool value);

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }

    TColor Color() const { return FColor; }
    /// Sets the colour; a change makes ParentColor false and sends CM_COLORCHANGED.
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont *Font() const { return FFont; }
    void SetFont(TFont *value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    const std::string &Hint() const { return FHint; }
    void SetHint(const std::string &value) { FHint = value; }
    bool ShowHint() const { return FShowHint; }
    /// Sets ShowHint; a change makes ParentShowHint false and reaches the children that
    /// follow their parent's.
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    /// The pointer shape over a control that accepts a dragged one.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind value) { FDragKind = value; }
    /// With dmAutomatic a left press starts a drag instead of a press.
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }
    /// The touch settings.
    TTouchManager *Touch() const { return FTouch; }
    /// Copies `value` into the touch settings.
    void SetTouch(TTouchManager *value);
    /// The pop-up menu component shown on a right click; cleared when that component goes.
    TComponent *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent *value);

    /// Puts the control above its siblings.
    void BringToFront();
    /// Puts the control below its siblings.
    void SendToBack();

    /// Asks for a paint of the whole control when the message queue is empty.
    virtual void Invalidate();
    /// Asks for a paint of a part of the control (null: all of it).
    void InvalidateRect(const TRect *rect);
    /// Paints the control now.
    virtual void Repaint();
    /// Paints what is invalid now.
    virtual void Update();

    /// The screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;
    /// The control's parent form (the top of the parent tree when that is a form), or null.
    TWinControl *TopParent() const;

    /// Sends a message to the control at once and returns its result.
    LRESULT Perform(UINT message, WPARAM wParam, LPARAM lParam);
    /// Handles a message; the base answers the framework's messages and leaves Result 0 for
    /// others.
    virtual void WndProc(TMessage &message);

    /// Starts a drag: now, or once the mouse has moved `threshold` pixels (-1: 4) while the
    /// button is held.
    void BeginDrag(bool immediate, int threshold = -1);
    /// Whether a drag of this control is under way.
    bool Dragging() const;
    /// Ends a drag, dropping on the control under the pointer when `drop` and it accepts.
    void EndDrag(bool drop);
    /// Asks whether a dragged `source` may be dropped here; the base asks OnDragOver.
    virtual void DragOver(TObject *source, int x, int y, TDragState state, bool &accept);
    /// Drops `source` here; the base raises OnDragDrop.
    virtual void DragDrop(TObject *source, int x, int y);
    /// The drag of this control ended on `target` at its client point (null: cancelled); the
    /// base raises OnEndDrag, or OnEndDock for a dock.
    virtual void DoEndDrag(TObject *target, int x, int y);
    /// A click on the control activates its window; the base raises OnMouseActivate and
    /// answers maDefault when it does not change it.
    virtual TMouseActivate MouseActivate(TMouseButton button, TShiftState shift, int x, int y,
                                         int hitTest);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDock;
    TEndDragEvent OnEndDock;
    TContextPopupEvent OnContextPopup;
    TMouseActivateEvent OnMouseActivate;
    TGestureEvent OnGesture;

    void Notification(TComponent *component, TOperation operation) override;
    void Loaded() override;

protected:
    /// Raises OnClick.
    virtual void Click();
    /// Raises OnDblClick.
    virtual void DblClick();
    /// A button went down at a client position; raises OnMouseDown.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    /// The mouse moved; raises OnMouseMove.
    virtual void MouseMove(TShiftState shift, int x, int y);
    /// A button went up; raises OnMouseUp.
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// Handles WM_MOUSEWHEEL; the base calls DoMouseWheel and sets Result 1 when handled.
    virtual void MouseWheelHandler(TMessage &message);
    /// Raises OnMouseWheel; true when handled.
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
    /// The size changed; raises OnResize.
    virtual void Resize();
    /// A drag of the control starts; raises OnStartDrag (OnStartDock for a dock).
    virtual void DoStartDrag(TObject *&dragObject);
    /// A context menu is asked for at a client point; raises OnContextPopup.
    virtual void DoContextPopup(TPoint mousePos, bool &handled);
    /// A gesture over the control; raises OnGesture.
    virtual void DoGesture(const TGestureEventInfo &info, bool &handled);
    /// The visible state changed; the base tells the parent (focus, showing, alignment).
    virtual void VisibleChanged();
    /// The enabled state changed, after CM_ENABLEDCHANGED; the base does nothing.
    virtual void EnabledChanged();
    /// The parent's colour or font changed; follows it when ParentColor or ParentFont.
    virtual void ParentLooksChanged();
    /// Invalidates the area the control covers in its parent.
    void InvalidateControl();
    /// Stores a new caption or text in `field`; a change sends CM_TEXTCHANGED. False when
    /// `value` is the text it has already.
    bool StoreText(std::string &field, const std::string &value);
    /// Asks for a paint of `area` (client coordinates): a graphic control passes it to its parent.
    virtual void InvalidateArea(const TRect &area);
    /// SetBounds changed the size; the base raises Resize (not while loading).
    virtual void SizeChanged();
    /// Sets the control's own bounds without checks; SetBounds calls it.
    void UpdateBoundsRect(const TRect &rect);

    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;

private:
    friend class TWinControl;
    friend class TCustomForm;

    void HandleMouseButton(TMessage &message);
    void HandleLooksMessage(TMessage &message);
    // Takes the parent's ShowHint when ParentShowHint.
    void ParentShowHintChanged();
    void FontChanged(TObject *sender);
    void ConstraintsChanged(TObject *sender);
    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }

    TWinControl *FParent = nullptr;
    int32_t FLeft = 0;
    int32_t FTop = 0;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    TRect FAnchorRules; // distances to the parent's edges, taken when anchors are set
    TSizeConstraints *FConstraints;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TFont *FFont;
    bool FParentFont = true;
    TCursor FCursor = crDefault;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TComponent *FPopupMenu = nullptr;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    TTouchManager *FTouch;
};

} // namespace platform
