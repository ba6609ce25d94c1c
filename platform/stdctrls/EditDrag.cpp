// Selecting by dragging: by characters, or by words after a double click, and scrolling while
// the pointer is held past the text's edge.
#include "platform/stdctrls/Edit.h"

#include "platform/stdctrls/MeasuringCanvas.h"
#include "platform/ui/MessageTarget.h"

#include <algorithm>

namespace platform {

void TEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    StopDragScroll();
    inherited::MouseUp(button, shift, x, y);
}

void TEdit::DragTo(int x) {
    const int32_t at = CaretAt(x);
    if (!FSelectingWord) {
        MoveCaret(at, true);
        return;
    }
    // Whole words from the double-clicked one to the pointer's, on either side of it.
    const TTextSpan word = WordSpanAt(WordText(), at);
    if (at < FPressedWord.Start) {
        FAnchor = FPressedWord.Stop;
        MoveCaret(word.Start, true);
    } else {
        FAnchor = FPressedWord.Start;
        MoveCaret(std::max(word.Stop, FPressedWord.Stop), true);
    }
}

void TEdit::FollowDragPastEdge(int x) {
    const TRect area = TextRect();
    const bool past = x < area.Left || x >= area.Right;
    if (past == FDragScrolling || !HandleAllocated())
        return; // a running scroll keeps its pace while the pointer moves on
    if (past)
        SetTimer(Handle(), kDragScrollTimer, kDragScrollInterval);
    else
        KillTimer(Handle(), kDragScrollTimer);
    FDragScrolling = past;
}

void TEdit::DragScrollStep() {
    if (!ControlState().Contains(csLButtonDown)) {
        StopDragScroll();
        return;
    }
    TMeasuringCanvas canvas(Font());
    const TRect area = TextRect();
    const bool back = FDragX < area.Left;
    // At least a character a step, and the further past the edge the faster: the selection
    // reaches the text under the pointer, and the scroll brings its end into view.
    const int32_t step = canvas.TextWidth("0");
    FScroll = std::max(FScroll + (back ? -step : step), int32_t(0));
    DragTo(FDragX);
    ScrollToCaret(canvas);
}

void TEdit::StopDragScroll() {
    if (FDragScrolling && HandleAllocated())
        KillTimer(Handle(), kDragScrollTimer);
    FDragScrolling = false;
}

} // namespace platform
