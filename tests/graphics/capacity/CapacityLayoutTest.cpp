#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/Round.h"
#include "tests/graphics/support/Surface.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace graphics {
namespace {

// A bar laid out on a scratch surface with items of the given values.
struct Layout {
    explicit Layout(std::initializer_list<double> values) {
        for (const double value : values)
            items.Add()->SetValue(value);
    }
    void Run(const TRect &ir, double total) {
        bar.CalculateCapacityBarRect(&surface.Graphics, ir, total, &items, "Capacity", "1000 MB",
                                     "Free");
    }
    // Lays out once to find where the bar starts, then again so the bar is `width` wide.
    void RunWithBarWidth(int32_t width, double total) {
        Run(TRect{0, 0, 800, 80}, total);
        Run(TRect{0, 0, int32_t(bar.BarRect().X) + width, 80}, total);
    }
    TGDIPCapacityBar bar;
    TCapacityItems items{nullptr};
    test::Surface surface{10, 10};
};

TEST(CapacityLayout, SegmentWidthsAreProportionalToTheValuesAndTheFreeSegmentTakesTheRest) {
    Layout one({250});
    one.RunWithBarWidth(400, 1000);
    ASSERT_EQ(one.bar.BarRect().Width, 400);
    EXPECT_EQ(one.items.Items(0)->Width(), 100);
    EXPECT_EQ(one.bar.FreeWidth(), 300);
    EXPECT_EQ(one.bar.FreeSpace(), 750);

    // Segments follow each other; values of 0 or less take no room.
    Layout many({100, 250, 0, -5, 50});
    many.RunWithBarWidth(400, 1000);
    const int32_t widths[] = {40, 100, 0, 0, 20};
    int32_t left = int32_t(many.bar.BarRect().X);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(many.items.Items(i)->Left(), left) << i;
        EXPECT_EQ(many.items.Items(i)->Width(), widths[i]) << i;
        left += widths[i];
    }
    EXPECT_EQ(many.bar.FreeLeft(), left);
    EXPECT_EQ(many.bar.FreeWidth(), 400 - 160);
}

TEST(CapacityLayout, WithoutCapacityOrRoomEverySegmentIsEmpty) {
    struct Case {
        const char *name;
        int32_t right;
        double total;
    } cases[] = {
        {"zero capacity", 800, 0},
        {"negative capacity", 800, -1000},
        {"no room beside the description", 20, 1000},
    };
    for (const Case &c : cases) {
        Layout layout({250, 100});
        layout.Run(TRect{0, 0, c.right, 80}, c.total);
        EXPECT_EQ(layout.items.Items(0)->Width(), 0) << c.name;
        EXPECT_EQ(layout.items.Items(1)->Width(), 0) << c.name;
        EXPECT_EQ(layout.bar.FreeLeft(), int32_t(layout.bar.BarRect().X)) << c.name;
    }
}

TEST(CapacityLayout, LegendEntriesFollowEachOtherAndAShortRowIsCentred) {
    for (const bool wide : {true, false}) {
        Layout layout({1, 2, 3});
        for (int32_t i = 0; i < 3; ++i)
            layout.items.Items(i)->SetDescription("a");
        layout.Run(TRect{0, 0, wide ? 900 : 330, 80}, 10);
        const TGDIPCapacityBar &bar = layout.bar;
        const int32_t mark = bar.MarkSize();
        ASSERT_GT(mark, 0);
        int32_t spacing = -1;
        for (int32_t i = 0; i < 3; ++i) {
            const TCapacityItem *item = layout.items.Items(i);
            EXPECT_EQ(item->DesRect().X, item->MarkPT().X + mark + 4);
            EXPECT_EQ(item->FormatRect().Y,
                      item->MarkPT().Y + item->DesRect().Height + bar.TextGap());
            const int32_t next = i < 2 ? layout.items.Items(i + 1)->MarkPT().X : bar.FreeMarkPT().X;
            const int32_t gap = next - item->MarkPT().X - mark -
                                Round(std::max(item->DesRect().Width, item->FormatRect().Width));
            if (spacing >= 0) {
                EXPECT_EQ(gap, spacing) << "entries are evenly spaced";
            }
            spacing = gap;
        }
        if (wide) {
            EXPECT_EQ(spacing, 20) << "spacing is capped";
            EXPECT_GT(bar.LegendRect().X, bar.BarRect().X) << "and the row centred";
        } else {
            EXPECT_LT(spacing, 20);
            EXPECT_EQ(bar.LegendRect().X, bar.BarRect().X);
        }
    }
}

TEST(CapacityLayout, LegendAboveOrBelowTheBarAndTheDescriptionCentred) {
    const TRect ir{10, 20, 600, 100};
    for (const TLegendPosition position : {lpTop, lpBottom}) {
        for (const bool reflection : {true, false}) {
            Layout layout({100});
            layout.bar.SetLegendPos(position);
            layout.bar.SetReflection(reflection);
            layout.Run(ir, 1000);
            const TGDIPCapacityBar &bar = layout.bar;
            const float legend = bar.LegendRect().Height;
            if (position == lpTop) {
                EXPECT_EQ(bar.LegendRect().Y, ir.Top);
                EXPECT_EQ(bar.BarRect().Y, ir.Top + legend + 3);
                EXPECT_EQ(bar.BarRect().Height, 80 - legend);
            } else {
                EXPECT_EQ(bar.LegendRect().Y + legend, ir.Bottom);
                EXPECT_EQ(bar.BarRect().Y, ir.Top);
                EXPECT_EQ(bar.BarRect().Height, 80 - legend + (reflection ? 4 : -8));
            }
            EXPECT_EQ(layout.items.Items(0)->MarkPT().Y, int32_t(bar.LegendRect().Y));
            const TGPRectF &des = bar.CapDesRect(), &format = bar.CapFormatRect();
            EXPECT_NEAR(des.Y - ir.Top, ir.Bottom - (format.Y + format.Height), 0.01);
            EXPECT_EQ(format.Y, des.Y + des.Height + bar.TextGap());
            EXPECT_EQ(bar.BarRect().X,
                      Round(std::max(des.X + des.Width, format.X + format.Width)) + bar.OffsetX());
        }
    }
}

TEST(CapacityLayout, InsideRectLeavesTheBorderAndTheOffsets) {
    struct Case {
        TColor border;
        int32_t width;
        TRect expected;
    } cases[] = {
        {clNone, 5, {15, 8, 84, 41}},
        {clBlack, 1, {16, 9, 83, 40}},
        {clBlack, 4, {17, 10, 82, 39}},
    };
    for (const Case &c : cases) {
        TGDIPCapacityBar bar;
        bar.BackGroundFill()->SetBorderColor(c.border);
        bar.BackGroundFill()->SetBorderWidth(c.width);
        const TRect got = bar.InsideRect(TRect{0, 0, 100, 50});
        EXPECT_EQ(got, c.expected) << c.width;
    }
}

TEST(CapacityLayout, PointsHitTheSegmentTheyFallIn) {
    Layout layout({250, 250});
    layout.RunWithBarWidth(400, 1000);
    layout.bar.SetReflection(false);
    const int32_t x = int32_t(layout.bar.BarRect().X), y = int32_t(layout.bar.BarRect().Y);
    TCapacityItem *first = layout.items.Items(0), *second = layout.items.Items(1);
    EXPECT_EQ(layout.bar.PtOnItem(TPoint{x, y}, &layout.items), first);
    EXPECT_EQ(layout.bar.PtOnItem(TPoint{x + 100, y + 5}, &layout.items), second);
    EXPECT_EQ(layout.bar.PtOnItem(TPoint{x + 200, y + 5}, &layout.items), nullptr);
    EXPECT_EQ(layout.bar.PtOnItem(TPoint{x + 5, y - 1}, &layout.items), nullptr);
    EXPECT_EQ(layout.bar.PtOnItem(TPoint{x + 5, y}, nullptr), nullptr);
}

} // namespace
} // namespace graphics
