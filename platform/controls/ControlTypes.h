#pragma once
// The published enumerations, sets and event types of controls.

#include "platform/rtl/Method.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/TypeInfo.h"
#include "platform/ui/Geometry.h"

#include <cstdint>

namespace platform {

/// Where a control is docked inside its parent's client area.
PLATFORM_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
/// Which edges of its parent a control keeps its distance to.
PLATFORM_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = TSet<TAnchorKind>;
/// Horizontal placement of a text.
PLATFORM_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
/// The mouse button of a press or release.
PLATFORM_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
/// Keys and buttons held during an input event.
PLATFORM_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TSet<TShiftStateItem>;
/// What a control class is: set in its constructor.
PLATFORM_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive,
              csClickEvents, csFramed, csSetCaption, csOpaque, csDoubleClicks, csFixedWidth,
              csFixedHeight, csNoDesignVisible, csReplicatable, csNoStdEvents)
using TControlStyle = TSet<TControlStyleItem>;
/// What a control is doing now.
PLATFORM_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState,
              csAlignmentNeeded, csFocusing, csCreating, csPaintCopy, csCustomPaint,
              csDestroyingHandle)
using TControlState = TSet<TControlStateItem>;
/// How a dragged object moves over a control.
PLATFORM_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)
/// Whether a control starts dragging by itself on a press.
PLATFORM_ENUM(TDragMode, dmManual, dmAutomatic)
/// Whether dragging a control drags it onto a target or docks it.
PLATFORM_ENUM(TDragKind, dkDrag, dkDock)
/// What a click on a control of an inactive window does: activate the window or not, and
/// whether the click goes on to the control ("eat" keeps it back).
PLATFORM_ENUM(TMouseActivate, maDefault, maActivate, maActivateAndEat, maNoActivate,
              maNoActivateAndEat)
/// How far a gesture has come.
PLATFORM_ENUM(TInteractiveGestureFlag, gfBegin, gfInertia, gfEnd)
using TInteractiveGestureFlags = TSet<TInteractiveGestureFlag>;

/// The gesture identifiers of the interactive gestures.
constexpr int igiZoom = 259;
constexpr int igiPan = 260;
constexpr int igiRotate = 261;
constexpr int igiTwoFingerTap = 262;
constexpr int igiPressAndTap = 263;

/// What a gesture event tells: which gesture, where (client coordinates), how far it has come,
/// and its angle (radians) and distance (pixels) where the gesture has them.
struct TGestureEventInfo {
    int GestureID = 0;
    TPoint Location;
    TInteractiveGestureFlags Flags;
    double Angle = 0;
    int Distance = 0;
};

/// A mouse pointer shape; negative numbers are the standard shapes.
using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

/// A press or release of a mouse button at a client position.
using TMouseEvent =
    Method<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
/// A mouse move to a client position.
using TMouseMoveEvent = Method<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
/// A wheel turn; set Handled to stop the default handling.
using TMouseWheelEvent = Method<void(TObject *Sender, TShiftState Shift, int WheelDelta,
                                     TPoint MousePos, bool &Handled)>;
/// A key down or up; setting Key to 0 swallows it.
using TKeyEvent = Method<void(TObject *Sender, uint16_t &Key, TShiftState Shift)>;
/// A typed character (13 for Return); setting Key to 0 swallows it.
using TKeyPressEvent = Method<void(TObject *Sender, char16_t &Key)>;
/// A dragged object over the control; set Accept to take a drop.
using TDragOverEvent =
    Method<void(TObject *Sender, TObject *Source, int X, int Y, TDragState State, bool &Accept)>;
/// A dragged object dropped on the control.
using TDragDropEvent = Method<void(TObject *Sender, TObject *Source, int X, int Y)>;
/// A drag (or dock) of the control starts; the handler may name the object dragged.
using TStartDragEvent = Method<void(TObject *Sender, TObject *&DragObject)>;
/// A drag (or dock) ended on Target at its client point X, Y; Target is null when cancelled.
using TEndDragEvent = Method<void(TObject *Sender, TObject *Target, int X, int Y)>;
/// A context menu is asked for at a client point ((-1, -1) from the keyboard); set Handled
/// to keep the control's pop-up menu back.
using TContextPopupEvent = Method<void(TObject *Sender, TPoint MousePos, bool &Handled)>;
/// A click activates the window; the handler may change what it does.
using TMouseActivateEvent = Method<void(TObject *Sender, TMouseButton Button, TShiftState Shift,
                                        int X, int Y, int HitTest, TMouseActivate &MouseActivate)>;
/// A gesture over the control; set Handled when the handler used it.
using TGestureEvent =
    Method<void(TObject *Sender, const TGestureEventInfo &EventInfo, bool &Handled)>;

} // namespace platform
