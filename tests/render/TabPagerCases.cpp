// The tab pager and its pages: tab states on three sides, vertical captions with a picture,
// the status badge, the focus outline and the line joining the active tab to its page.
#include "tests/render/Stage.h"

#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"
#include "controls/tabpager/AdvSmoothTabStatus.h"

#include "platform/ui/MouseMessages.h"

namespace render {

namespace {

using controls::TAdvSmoothTabPage;
using controls::TAdvSmoothTabPager;

// Three pages, the last one's tab disabled; every page filled by `fill` (layout lines).
std::string Pages(const std::string &fill) {
    std::string text;
    const char *captions[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i)
        text +=
            std::string("    object p") + char('0' + i) + ": TAdvSmoothTabPage\n" +
            "      Caption = '" + captions[i] + "'\n" +
            (i == 2 ? "      TabEnabled = False\n" : "") +
            "      PageAppearance.BorderColor = clWhite\n" +
            "      PageAppearance.BorderWidth = 2\n      PageAppearance.Rounding = 0\n" +
            "      TabAppearance.Appearance.Font.Height = -12\n" +
            "      TabAppearance.Appearance.Font.Name = 'Tahoma'\n" +
            "      TabAppearance.Appearance.Font.Style = [fsBold]\n" +
            "      TabAppearance.Color = 16768200\n      TabAppearance.ColorSelected = 16777088\n" +
            "      TabAppearance.ColorDown = 8454016\n      TabAppearance.ColorHot = 16777151\n" +
            "      TabAppearance.ColorDisabled = clMedGray\n" + fill + "    end\n";
    return text;
}

// The main window's page fill: black to dark teal, top to bottom.
const char kVertical[] = "      PageAppearance.Color = clBlack\n"
                         "      PageAppearance.ColorTo = 4339712\n";
const char kHorizontal[] = "      PageAppearance.Color = clBlack\n"
                           "      PageAppearance.ColorTo = 4339712\n"
                           "      PageAppearance.GradientType = gtHorizontal\n";
const char kSolid[] = "      PageAppearance.Color = 4339712\n"
                      "      PageAppearance.GradientType = gtSolid\n";

std::string Side(const char *position, const char *fill) {
    return std::string("    TabPosition = ") + position + "\n" + Pages(fill);
}

TAdvSmoothTabPager &Pager(Stage &s) {
    return s.Get<TAdvSmoothTabPager>("Subject");
}

// The middle of the tab at `index`.
platform::TPoint TabMiddle(Stage &s, int index) {
    const platform::TRect tab = Pager(s).GetTabRect(index);
    return platform::Point((tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2);
}

void Send(Stage &s, platform::UINT message, platform::WPARAM keys, int tab) {
    const platform::TPoint at = TabMiddle(s, tab);
    Pager(s).Perform(message, keys, platform::MAKELPARAM(at.X, at.Y));
    PumpPaints();
}

} // namespace

std::vector<RenderCase> TabPagerCases() {
    const std::string top =
        "    ActivePage = p0\n    TabSettings.StartMargin = 4\n    TabStop = False\n";
    return ControlCases(
        {"tab pager", "TAdvSmoothTabPager", 300, 110, "clGray", top},
        {
            {"tabs_top", "top: selected, normal and disabled tabs; solid fill joins its tab",
             Side("tpTopLeft", kSolid)},
            {"tabs_top_hot", "top: the mouse over the second tab", Side("tpTopLeft", kVertical),
             [](Stage &s) { Send(s, platform::WM_MOUSEMOVE, 0, 1); }},
            {"tabs_top_pressed", "top: the button held on the selected tab",
             Side("tpTopLeft", kVertical),
             [](Stage &s) { Send(s, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0); }},
            {"tabs_top_no_join", "top: a horizontal page gradient draws no joining line",
             Side("tpTopLeft", kHorizontal)},
            {"tabs_left", "left, vertical captions with a picture; horizontal fill joins",
             Side("tpLeftTop", kHorizontal),
             [](Stage &s) {
                 auto picture = SamplePicture();
                 for (int i = 0; i < 3; ++i)
                     Pager(s).AdvSmoothTabPages(i)->TabAppearance()->Picture()->Assign(
                         picture.get());
             },
             260, 250},
            {"tabs_right",
             "right: vertical captions; a vertical fill draws no join",
             Side("tpRightTop", kVertical),
             {},
             260,
             250},
            {"tabs_status", "the status badge on the second tab", Side("tpTopLeft", kVertical),
             [](Stage &s) {
                 auto *status = Pager(s).AdvSmoothTabPages(1)->TabAppearance()->Status();
                 status->SetCaption("3");
                 status->SetVisible(true);
             }},
            {"tabs_focus", "the focus outline on the selected tab", Side("tpTopLeft", kVertical),
             [](Stage &s) {
                 Pager(s).SetTabStop(true);
                 s.Form().FocusControl(&Pager(s));
             }},
        });
}

} // namespace render
