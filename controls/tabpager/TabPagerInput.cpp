// Input of the tab pager: presses and hot tracking on tabs, keys, accelerators, focus and
// reordering tabs by dragging.
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"

#include "platform/controls/Accelerator.h"
#include "platform/controls/MouseState.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/WindowMessages.h"

namespace controls {

using namespace platform;

void TAdvSmoothTabPager::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (TabStop() && !ComponentState().Contains(csDesigning) && CanFocus())
        SetFocus();
    FDownPageIndex = -1;
    if (!PtInRect(TabsAreaRect(), Point(X, Y)))
        return;
    const int32_t tab = IndexOfTabAt(X, Y);
    if (tab < 0)
        return;
    FDownPageIndex = tab;
    InvalidateTab(tab);
    TAdvSmoothTabPage *page = AdvSmoothTabPages(tab);
    if (tab != FActivePageIndex && page->TabEnabled()) {
        ChangeActivePage(tab);
        Invalidate();
    }
    if (Button == mbLeft && page->Enabled() && FTabReorder)
        BeginDrag(false, 4);
}

void TAdvSmoothTabPager::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    if (ComponentState().Contains(csDesigning) || !PtInRect(TabsAreaRect(), Point(X, Y)))
        return;
    const int32_t tab = IndexOfTabAt(X, Y);
    if (tab == FHotPageIndex)
        return;
    if (FDownPageIndex >= 0) {
        FDownPageIndex = -1;
        InvalidateTab(-1);
    }
    if (FHotPageIndex >= 0) {
        FHotPageIndex = -1;
        InvalidateTab(-1);
    }
    if (tab >= 0 && AdvSmoothTabPages(tab)->Enabled()) {
        FHotPageIndex = tab;
        Invalidate();
    }
}

void TAdvSmoothTabPager::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    if (FDownPageIndex < 0)
        return;
    FDownPageIndex = -1;
    InvalidateTab(-1);
}

void TAdvSmoothTabPager::MouseLeft() {
    if (ComponentState().Contains(csDesigning))
        return;
    TRect strip = TabStripRect();
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        strip.Bottom -= 4;
        break;
    case TabSide::Left:
        strip.Right -= 4;
        break;
    case TabSide::Right:
        strip.Left += 4;
        break;
    case TabSide::Bottom:
        strip.Top += 4;
        break;
    }
    if (PtInRect(strip, ScreenToClient(GetCursorPos())))
        return;
    if (FHotPageIndex >= 0 && FHotPageIndex == FActivePageIndex) {
        FHotPageIndex = -1;
        Invalidate();
    } else if (FHotPageIndex >= 0) {
        FHotPageIndex = -1;
        InvalidateTab(-1);
    }
}

void TAdvSmoothTabPager::DragOver(TObject *Source, int X, int Y, TDragState State, bool &Accept) {
    inherited::DragOver(Source, X, Y, State, Accept);
    Accept = Source == this && IndexOfTabAt(X, Y) >= 0;
}

void TAdvSmoothTabPager::DragDrop(TObject *Source, int X, int Y) {
    inherited::DragDrop(Source, X, Y);
    const int32_t target = IndexOfTabAt(X, Y);
    if (target >= 0 && FActivePageIndex >= 0 && FActivePageIndex < AdvSmoothTabPageCount() &&
        target != FActivePageIndex)
        MoveAdvSmoothTabPage(FActivePageIndex, target);
    Invalidate();
    if (TAdvSmoothTabPage *active = ActivePage())
        active->Invalidate();
}

void TAdvSmoothTabPager::KeyDown(uint16_t &Key, TShiftState Shift) {
    switch (Key) {
    case VK_TAB:
        if (Parent())
            Parent()->SelectNext(this, !Shift.Contains(ssShift), true);
        break;
    case VK_LEFT:
    case VK_UP:
        SelectNextPage(false);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        SelectNextPage(true);
        break;
    default:
        break;
    }
    inherited::KeyDown(Key, Shift);
}

void TAdvSmoothTabPager::DialogChar(TMessage &Message) {
    const auto key = char16_t(Message.WParam);
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        if (IsAccel(key, AdvSmoothTabPages(i)->Caption()) && CanShowTab(i) && CanFocus()) {
            SetActivePageIndex(i);
            Message.Result = 1;
            return;
        }
    inherited::WndProc(Message);
}

void TAdvSmoothTabPager::DoEnter() {
    Ffocused = true;
    inherited::DoEnter();
    InvalidateTab(-1);
}

void TAdvSmoothTabPager::DoExit() {
    Ffocused = false;
    inherited::DoExit();
    InvalidateTab(-1);
}

void TAdvSmoothTabPager::WndProc(TMessage &Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case CM_DIALOGCHAR:
        DialogChar(Message);
        return;
    case CM_DESIGNHITTEST: {
        // A press on a tab switches pages in the designer too.
        const TPoint p = Point(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
        Message.Result = ComponentState().Contains(csDesigning) &&
                         (Message.WParam & MK_LBUTTON) != 0 && PtInRect(TabStripRect(), p) &&
                         IndexOfTabAt(p.X, p.Y) >= 0;
        return;
    }
    case CM_MOUSELEAVE:
        inherited::WndProc(Message);
        MouseLeft();
        return;
    case WM_SIZE:
        inherited::WndProc(Message);
        PlaceAllPages();
        return;
    default:
        inherited::WndProc(Message);
    }
}

} // namespace controls
