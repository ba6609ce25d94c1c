#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/helpers/Round.h"
#include "tests/graphics/support/Surface.h"

#include "platform/gdi/Font.h"
#include "platform/gdiplus/TextLayout.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;

// A square-ended bar with two items drawn on white, so pixels show the segments.
struct Painting {
    Painting() {
        bar.SetTransparent(true);
        bar.SetRounded(false);
        bar.SetDivisions(0);
        items.Add()->SetValue(250);
        items.Add()->SetValue(250);
    }
    void Draw(double total = 1000) {
        bar.Draw(&surface.Graphics, TRect{0, 0, 600, 100}, total, &items, "Capacity",
                 bar.CapacityFormat(), "Free", bar.FreeFormat());
    }
    // The pixel in the middle of the top third of a segment starting at left, width wide.
    ARGB SegmentTop(int32_t left, int32_t width) {
        return surface.Pixel(left + width / 2, Round(bar.BarRect().Y) + 1);
    }
    // A pixel of the reflection under the middle of the first segment.
    ARGB ReflectionUnderFirst() {
        const TCapacityItem *first = items.Items(0);
        const int32_t h = Round(bar.BarRect().Height / 2);
        return surface.Pixel(first->Left() + first->Width() / 2,
                             Round(bar.BarRect().Y) + h + bar.ReflectionAxis() + 2);
    }
    TGDIPCapacityBar bar;
    TCapacityItems items{nullptr};
    test::Surface surface{620, 120};
};

TEST(CapacityPainting, SegmentsShowTheirItemsColoursAndTheFreePartTheBars) {
    Painting p;
    p.bar.SetReflection(false);
    p.Draw();
    const TCapacityItem *first = p.items.Items(0), *second = p.items.Items(1);
    ASSERT_GT(first->Width(), 10);
    EXPECT_EQ(p.SegmentTop(first->Left(), first->Width()), ColorToARGB(first->Color()));
    EXPECT_EQ(p.SegmentTop(second->Left(), second->Width()), ColorToARGB(second->Color()));
    EXPECT_EQ(p.SegmentTop(p.bar.FreeLeft(), p.bar.FreeWidth()), ColorToARGB(p.bar.Color()));
    EXPECT_EQ(
        p.surface.Pixel(p.bar.FreeLeft() + p.bar.FreeWidth() + 2, Round(p.bar.BarRect().Y) + 1),
        kWhite);

    // A single segment, or the free one, repainted on its own at its place.
    for (const TCapacityItem *item : {second, static_cast<const TCapacityItem *>(nullptr)}) {
        p.surface.Graphics.Clear(kWhite);
        p.bar.DrawItem(&p.surface.Graphics, item);
        const int32_t left = item ? item->Left() : p.bar.FreeLeft();
        const int32_t width = item ? item->Width() : p.bar.FreeWidth();
        EXPECT_EQ(p.SegmentTop(left, width), ColorToARGB(item ? item->Color() : p.bar.Color()));
        EXPECT_EQ(p.SegmentTop(first->Left(), first->Width()), kWhite);
    }
}

TEST(CapacityPainting, TheReflectionIsKeptUntilItIsMarkedStale) {
    Painting p;
    p.Draw();
    const ARGB before = p.ReflectionUnderFirst();
    EXPECT_NE(before, kWhite);
    p.items.Items(0)->SetColor(0x00FF0000);
    p.items.Items(0)->SetColorTo(0x00FF0000);
    p.surface.Graphics.Clear(kWhite);
    p.Draw();
    EXPECT_EQ(p.SegmentTop(p.items.Items(0)->Left(), p.items.Items(0)->Width()), 0xFF0000FFu);
    EXPECT_EQ(p.ReflectionUnderFirst(), before);
    p.bar.UpdateReflection();
    p.surface.Graphics.Clear(kWhite);
    p.Draw();
    const ARGB after = p.ReflectionUnderFirst();
    EXPECT_NE(after, before);
    EXPECT_GT(GetBlue(after), GetRed(after)) << "a faded blue now";
}

TEST(CapacityPainting, UserFormatsAndTheirEventsDecideTheTexts) {
    Painting p;
    p.bar.SetLegendFormat("%.1f GB");
    p.bar.OnGetLegendFormat = [](platform::TObject *, TCapacityItem *item, std::string &format,
                                 double &value) {
        if (item->Index() == 1) {
            format = "%.0f%%";
            value = 25;
        }
    };
    p.bar.OnGetCapacityFormat = [](platform::TObject *, std::string &, double &capacity) {
        capacity = 2000;
    };
    p.Draw();
    EXPECT_EQ(p.items.Items(0)->LegendFormat(), "250.0 GB");
    EXPECT_EQ(p.items.Items(1)->LegendFormat(), "25%");
    EXPECT_EQ(p.items.Items(1)->DisplayValue(), 25);
    EXPECT_EQ(p.bar.FreeSpace(), 1500) << "the event's capacity is the one laid out";
}

TEST(CapacityPainting, HugeTextsLayOutOnlyTheLinesThatShow) {
    // The description and legends are centred across their lines, so the middle ones of all
    // show: once every line of a text of a million characters was laid out, seconds per paint.
    // Each text is measured and drawn in a few rectangles, a handful of lines showing in each.
    std::string huge;
    while (huge.size() < 1'000'000)
        huge += "lorem ipsum dolor ";
    Painting p;
    p.items.Items(0)->SetDescription(huge);
    const size_t before = platform::gdiplus::LayoutWorkDone().lines;
    p.bar.Draw(&p.surface.Graphics, TRect{0, 0, 600, 100}, 1000, &p.items, huge,
               p.bar.CapacityFormat(), huge, p.bar.FreeFormat());
    EXPECT_LE(platform::gdiplus::LayoutWorkDone().lines - before, 200u);
}

TEST(CapacityPainting, DegenerateInputPaintsWhatItCanAndNeverRaises) {
    using Setup = std::function<void(Painting &)>;
    struct Case {
        const char *name;
        Setup setup;
        double total;
    } cases[] = {
        {"zero capacity", [](Painting &) {}, 0},
        {"negative capacity", [](Painting &) {}, -5},
        {"values beyond the capacity", [](Painting &p) { p.items.Items(0)->SetValue(1e300); },
         1000},
        {"tiny capacity", [](Painting &) {}, 1e-300},
        {"legend format without a number", [](Painting &p) { p.bar.SetLegendFormat("%d %s"); },
         1000},
        {"capacity format without a number",
         [](Painting &p) {
             p.bar.OnGetCapacityFormat = [](platform::TObject *, std::string &format, double &) {
                 format = "%s";
             };
         },
         1000},
        {"free format without a number", [](Painting &p) { p.bar.SetFreeFormat("%x"); }, 1000},
        {"a font that is not installed measures nothing",
         [](Painting &p) { p.bar.LegendFont()->SetName("No Such Family 0x"); }, 1000},
        {"offsets larger than the rectangle", [](Painting &p) { p.bar.SetOffsetX(400); }, 1000},
        {"a huge number of divisions", [](Painting &p) { p.bar.SetDivisions(2000000000); }, 1000},
        {"rounded with reflection, empty texts",
         [](Painting &p) {
             p.bar.SetRounded(true);
             p.items.Items(0)->SetDescription("");
         },
         1000},
    };
    for (const Case &c : cases) {
        Painting p;
        c.setup(p);
        EXPECT_NO_THROW(p.Draw(c.total)) << c.name;
    }

    Painting unmeasured;
    unmeasured.bar.LegendFont()->SetName("No Such Family 0x");
    unmeasured.bar.SetReflection(false);
    unmeasured.Draw();
    EXPECT_LE(unmeasured.bar.MarkSize(), 0);
    Painting badFormat;
    badFormat.bar.SetLegendFormat("%d");
    badFormat.Draw();
    EXPECT_EQ(badFormat.items.Items(0)->LegendFormat(), "");
}

} // namespace
} // namespace graphics
