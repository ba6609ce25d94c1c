// Painting of a tab page: its fill, and the line that joins the active page to its tab.
#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"

#include "graphics/fill/GDIPFill.h"
#include "graphics/helpers/MakeColor.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPPen.h"

#include "platform/gdi/Canvas.h"

namespace controls {

using namespace platform;
using graphics::gtHorizontal;
using graphics::gtSolid;
using graphics::gtVertical;
using graphics::MakeColor;
using graphics::TGPGraphics;

void TAdvSmoothTabPage::Paint() {
    TGPGraphics g(Canvas()->Handle());
    g.SetSmoothingMode(4);
    FPageAppearance->Fill(&g, graphics::TGPRectF{0, 0, float(Width() - 1), float(Height() - 1)});
    DrawTabJoin(g);
}

void TAdvSmoothTabPage::DrawTabJoin(TGPGraphics &g) {
    TAdvSmoothTabPager *pager = FAdvSmoothTabPager;
    if (!pager || pager->ActivePage() != this || pager->TabSettings()->Height() <= 0)
        return;
    const TRect tab = pager->GetTabRect(pager->ActivePageIndex());
    const graphics::TGDIPFill &fill = *FPageAppearance;
    const bool gradientTo = fill.GradientType() != gtSolid && fill.ColorTo() != clNone;
    const float width = float(fill.BorderWidth() + 1);
    graphics::TGPPen pen1(MakeColor(fill.Opacity(), fill.Color()), width);
    graphics::TGPPen pen2(gradientTo ? MakeColor(fill.OpacityTo(), fill.ColorTo())
                                     : MakeColor(fill.Opacity(), fill.Color()),
                          width);
    const int32_t b = FTabAppearance->Bevel() ? 1 : 0, pm = pager->PageMargin();
    // The line is drawn only where the fill's colour along that edge is one colour.
    const bool acrossOk = fill.GradientType() == gtSolid || fill.GradientType() == gtVertical ||
                          fill.ColorTo() == clNone;
    const bool alongOk = fill.GradientType() == gtSolid || fill.GradientType() == gtHorizontal ||
                         fill.ColorTo() == clNone;
    switch (SideOf(pager->TabPosition())) {
    case TabSide::Top:
        if (acrossOk)
            g.DrawLine(&pen1, float(tab.Left + b - pm), 0, float(tab.Right - pm - 3 - b), 0);
        break;
    case TabSide::Left:
        if (alongOk)
            g.DrawLine(&pen1, 0, float(tab.Top + b), 0, float(tab.Bottom - b - 3));
        break;
    case TabSide::Right:
        if (alongOk)
            g.DrawLine(&pen2, float(Width() - 1), float(tab.Top + b), float(Width() - 1),
                       float(tab.Bottom - b - 3));
        break;
    case TabSide::Bottom:
        if (acrossOk)
            g.DrawLine(&pen2, float(tab.Left + b - pm), float(Height() - 1),
                       float(tab.Right - 3 - b), float(Height() - 1));
        break;
    }
}

} // namespace controls
