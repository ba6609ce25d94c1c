// Stored bounds at the ends of the integer range: every control's edges, anchor distances and
// origins stay within the layout's range instead of overflowing.

#include "tests/platform/controls/ControlFixture.h"

#include "platform/ui/LayoutValue.h"

#include <climits>

namespace controltest {
namespace {

class BoundsTest : public ControlTest {};

TEST_F(BoundsTest, ExtremeStoredBoundsSaturateForEveryControl) {
    constexpr int32_t most = int32_t(kFarPixels);
    struct Case {
        int32_t left, top, width, height;
        TRect expected;
    };
    const Case cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Rect(-most, -most, 0, 0)},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, Rect(most, most, 2 * most, 2 * most)},
        {INT_MIN, 5, INT_MIN, 7, Rect(-most, 5, -most, 12)}, // no size below 0
        {3, INT_MAX, 4, INT_MIN, Rect(3, most, 7, most)},
    };
    TLogControl *windowed = Add(form, "windowed", Bounds(10, 10, 20, 20));
    TLogGraphic *graphic = Add<TLogGraphic>(form, "graphic", Bounds(40, 10, 20, 20));
    windowed->SetAnchors({akLeft, akTop, akRight, akBottom});
    graphic->SetAnchors({akRight, akBottom});
    ShowForm();
    for (const Case &c : cases) {
        for (TControl *control : {static_cast<TControl *>(windowed), //
                                  static_cast<TControl *>(graphic)}) {
            SCOPED_TRACE(control->Name() + " at " + std::to_string(c.left) + ", " +
                         std::to_string(c.top));
            control->SetBounds(c.left, c.top, c.width, c.height);
            EXPECT_EQ(c.expected, control->BoundsRect());
            // The anchors move and stretch it, the paint and the screen origin reach it.
            form->SetBounds(form->Left(), form->Top(), form->Width() + 1, form->Height() + 1);
            control->SetClientWidth(INT_MAX);
            EXPECT_EQ(most, control->Width());
            control->Invalidate();
            Pump();
            (void)control->ClientToScreen(Point(0, 0));
        }
    }
    EXPECT_FALSE(Grab().isNull());
}

} // namespace
} // namespace controltest
