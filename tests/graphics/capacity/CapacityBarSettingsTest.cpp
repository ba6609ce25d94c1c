#include "graphics/capacity/GDIPCapacityBar.h"
#include "graphics/fill/GDIPFill.h"
#include "tests/graphics/support/ChangeCount.h"

#include "platform/gdi/Font.h"
#include "platform/rtl/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace graphics {
namespace {

TEST(CapacityBarSettings, StartWithTheDocumentedLook) {
    TGDIPCapacityBar bar;
    EXPECT_EQ(bar.BackGroundFill()->Color(), TColor(platform::RGB(116, 126, 143)));
    EXPECT_EQ(bar.BackGroundFill()->ColorTo(), TColor(platform::RGB(141, 151, 167)));
    EXPECT_EQ(bar.BackGroundFill()->ColorMirror(), clNone);
    EXPECT_EQ(bar.CapacityFont()->Color(), clWhite);
    EXPECT_EQ(bar.LegendFont()->Size(), 9);
    EXPECT_EQ(bar.Color(), TColor(0x00EDECEB));
    EXPECT_EQ(bar.ColorTo(), TColor(0x00DEDDDC));
    EXPECT_EQ(bar.CapacityFormat(), "%.0f MB");
    EXPECT_EQ(bar.LegendFormat(), "%.0f MB");
    EXPECT_EQ(bar.FreeFormat(), "%.0f MB");
    EXPECT_EQ(bar.Divisions(), 20);
    EXPECT_EQ(bar.LegendPos(), lpBottom);
    EXPECT_TRUE(bar.Rounded() && bar.Reflection() && !bar.Transparent());
    EXPECT_EQ(bar.ReflectionOpacityStart(), 150);
    EXPECT_EQ(bar.ReflectionOpacityEnd(), 0);
    EXPECT_EQ(bar.ReflectionAxis(), 1);
    EXPECT_EQ(bar.OffsetX(), 15);
    EXPECT_EQ(bar.OffsetY(), 8);
    EXPECT_EQ(bar.TextGap(), 3);
    EXPECT_EQ(bar.CapacityTextShadowColor(), clBlack);
}

TEST(CapacityBarSettings, WritersReportChangesOnlyAndTheTextGapNever) {
    using Writer = std::function<void(TGDIPCapacityBar &)>;
    const std::pair<const char *, Writer> writers[] = {
        {"Color", [](TGDIPCapacityBar &b) { b.SetColor(0x00112233); }},
        {"ColorTo", [](TGDIPCapacityBar &b) { b.SetColorTo(0x00112233); }},
        {"CapacityFormat", [](TGDIPCapacityBar &b) { b.SetCapacityFormat("%.1f GB"); }},
        {"FreeFormat", [](TGDIPCapacityBar &b) { b.SetFreeFormat("%.1f GB"); }},
        {"LegendFormat", [](TGDIPCapacityBar &b) { b.SetLegendFormat("%.1f GB"); }},
        {"Divisions", [](TGDIPCapacityBar &b) { b.SetDivisions(5); }},
        {"LegendPos", [](TGDIPCapacityBar &b) { b.SetLegendPos(lpTop); }},
        {"Rounded", [](TGDIPCapacityBar &b) { b.SetRounded(false); }},
        {"Reflection", [](TGDIPCapacityBar &b) { b.SetReflection(false); }},
        {"ReflectionOpacityStart", [](TGDIPCapacityBar &b) { b.SetReflectionOpacityStart(90); }},
        {"ReflectionOpacityEnd", [](TGDIPCapacityBar &b) { b.SetReflectionOpacityEnd(20); }},
        {"ReflectionAxis", [](TGDIPCapacityBar &b) { b.SetReflectionAxis(3); }},
        {"Transparent", [](TGDIPCapacityBar &b) { b.SetTransparent(true); }},
        {"OffsetX", [](TGDIPCapacityBar &b) { b.SetOffsetX(4); }},
        {"OffsetY", [](TGDIPCapacityBar &b) { b.SetOffsetY(4); }},
        {"CapacityTextShadowColor",
         [](TGDIPCapacityBar &b) { b.SetCapacityTextShadowColor(clNone); }},
        {"LegendTextShadowColor", [](TGDIPCapacityBar &b) { b.SetLegendTextShadowColor(clNone); }},
        {"BackGroundFill.Color", [](TGDIPCapacityBar &b) { b.BackGroundFill()->SetColor(0); }},
        {"CapacityFont.Size", [](TGDIPCapacityBar &b) { b.CapacityFont()->SetSize(12); }},
        {"LegendFont.Color", [](TGDIPCapacityBar &b) { b.LegendFont()->SetColor(0); }},
    };
    for (const auto &[name, write] : writers) {
        TGDIPCapacityBar bar;
        test::ChangeCount changes;
        bar.OnChange = changes.Bind();
        write(bar);
        write(bar); // the same value again
        EXPECT_EQ(changes.Count, 1) << name;
        EXPECT_EQ(changes.Sender, &bar) << name;
    }
    TGDIPCapacityBar bar;
    test::ChangeCount changes;
    bar.OnChange = changes.Bind();
    bar.SetTextGap(6);
    EXPECT_EQ(bar.TextGap(), 6);
    EXPECT_EQ(changes.Count, 0);
}

TEST(CapacityBarSettings, AssignCopiesEverythingButTheReflectionAxis) {
    TGDIPCapacityBar source;
    source.BackGroundFill()->SetColor(0x00010101);
    source.SetColor(0x00020202);
    source.SetColorTo(0x00030303);
    source.CapacityFont()->SetSize(14);
    source.SetCapacityFormat("a %.0f");
    source.SetFreeFormat("b %.0f");
    source.SetDivisions(3);
    source.SetLegendPos(lpTop);
    source.SetLegendFormat("c %.0f");
    source.LegendFont()->SetSize(11);
    source.SetRounded(false);
    source.SetReflection(false);
    source.SetReflectionOpacityStart(10);
    source.SetReflectionOpacityEnd(20);
    source.SetReflectionAxis(5);
    source.SetTransparent(true);
    source.SetOffsetX(1);
    source.SetOffsetY(2);
    source.SetCapacityTextShadowColor(clNone);
    source.SetLegendTextShadowColor(clGray);

    TGDIPCapacityBar target;
    target.Assign(&source);
    EXPECT_EQ(target.BackGroundFill()->Color(), TColor(0x00010101));
    EXPECT_EQ(target.Color(), TColor(0x00020202));
    EXPECT_EQ(target.ColorTo(), TColor(0x00030303));
    EXPECT_EQ(target.CapacityFont()->Size(), 14);
    EXPECT_EQ(target.CapacityFormat(), "a %.0f");
    EXPECT_EQ(target.FreeFormat(), "b %.0f");
    EXPECT_EQ(target.Divisions(), 3);
    EXPECT_EQ(target.LegendPos(), lpTop);
    EXPECT_EQ(target.LegendFormat(), "c %.0f");
    EXPECT_EQ(target.LegendFont()->Size(), 11);
    EXPECT_FALSE(target.Rounded() || target.Reflection());
    EXPECT_EQ(target.ReflectionOpacityStart(), 10);
    EXPECT_EQ(target.ReflectionOpacityEnd(), 20);
    EXPECT_EQ(target.ReflectionAxis(), 1);
    EXPECT_TRUE(target.Transparent());
    EXPECT_EQ(target.OffsetX(), 1);
    EXPECT_EQ(target.OffsetY(), 2);
    EXPECT_EQ(target.CapacityTextShadowColor(), clNone);
    EXPECT_EQ(target.LegendTextShadowColor(), clGray);

    TGDIPFill fill;
    EXPECT_THROW(target.Assign(&fill), platform::EConvertError);
}

} // namespace
} // namespace graphics
