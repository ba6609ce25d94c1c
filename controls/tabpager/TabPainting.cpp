// Painting of the tab pager: one face per tab in the colours of its state, the caption turned
// on the left and right sides, the status badge and the dotted focus outline.
#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"
#include "controls/tabpager/AdvSmoothTabStatus.h"

#include "graphics/buttons/GDIPButton.h"
#include "graphics/paths/RoundRectangle.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/status/GDIPStatus.h"
#include "graphics/surface/GPGraphics.h"
#include "graphics/wrappers/GPPath.h"
#include "graphics/wrappers/GPPen.h"

#include "platform/gdi/Canvas.h"

#include <memory>

namespace controls {

using namespace platform;
using graphics::TGPGraphics;

namespace {

// Rounding of the face by side, in side order.
constexpr graphics::TFillRoundingType kRounding[] = {graphics::rtTop, graphics::rtLeft,
                                                     graphics::rtRight, graphics::rtBottom};

// The face and bevel colours of a tab in its state.
struct TabColors {
    TColor Face, Bevel;
};

TabColors StateColors(const TAdvSmoothTabAppearance &look, bool enabled, bool active, bool hot,
                      bool down) {
    if (!enabled)
        return {look.ColorDisabled(), look.BevelColorDisabled()};
    TabColors colors{look.Color(), look.BevelColor()};
    if (active)
        colors = {look.ColorSelected(), look.BevelColorSelected()};
    else if (hot)
        colors = {look.ColorHot(), look.BevelColorHot()};
    if (down)
        colors.Bevel = look.BevelColorDown();
    return colors;
}

} // namespace

void TAdvSmoothTabPager::Paint() {
    inherited::Paint();
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        DrawTab(i);
    if (AdvSmoothTabPageCount() == 0 && ComponentState().Contains(csDesigning))
        DrawDesignHint();
}

void TAdvSmoothTabPager::DrawDesignHint() {
    // Rows below the middle in heights of "gh"; the last two lines in italics.
    static constexpr struct {
        int32_t Row;
        bool Italic;
        const char *Text;
    } kLines[] = {{0, false, "Right-click and choose \"New Page\""},
                  {1, false, "to insert a new tabsheet"},
                  {3, true, "If no such right-click menu option appears"},
                  {4, true, "please install designtime package!"}};
    TCanvas &canvas = *Canvas();
    canvas.Font()->Assign(Font());
    canvas.Brush()->SetStyle(bsClear);
    const int32_t lineHeight = canvas.TextHeight("gh");
    for (const auto &line : kLines) {
        TFontStyles style = Font()->Style();
        if (line.Italic)
            style.Include(fsItalic);
        canvas.Font()->SetStyle(style);
        canvas.TextOut(10, Height() / 2 + line.Row * lineHeight, line.Text);
    }
}

// The caption of a tab on the left or right side, turned to run along it.
void TAdvSmoothTabPager::DrawVerticalCaption(TAdvSmoothTabPage &Page, const TRect &Inner,
                                             bool ReadsUp, TSize Text) {
    TAdvSmoothTabAppearance &look = *Page.TabAppearance();
    graphics::TGDIPButton &face = *look.Appearance();
    int32_t x = (Inner.Width() - Text.cy) / 2 + Inner.Left;
    int32_t y = (Inner.Height() - Text.cx) / 2 + Inner.Top;
    graphics::TAdvGDIPPicture *picture = look.Picture();
    if (!picture->Empty()) {
        picture->GetImageSizes();
        const int32_t spacing = face.Spacing();
        // Which side of the text the picture takes depends on the layout and the reading way.
        const graphics::TGDIPButtonLayout layout = face.Layout();
        const bool beside = layout == graphics::blPictureBottom || layout == graphics::blPictureTop;
        if (beside) {
            x = (Inner.Width() - Text.cy - picture->Width() - spacing) / 2 + Inner.Left;
            if (layout == graphics::blPictureTop)
                x += picture->Width() + spacing;
        } else if (layout != graphics::blNone) {
            y = (Inner.Height() - Text.cx - spacing - picture->Height()) / 2 + Inner.Top;
            const bool above = (layout == graphics::blPictureRight) == ReadsUp;
            if (above)
                y += picture->Height() + spacing;
        }
    }
    if (ReadsUp)
        Canvas()->TextOut(x, y + Text.cx, Page.Caption());
    else
        Canvas()->TextOut(x + Text.cy, y, Page.Caption());
}

void TAdvSmoothTabPager::DrawTab(int32_t i) {
    if (i < 0 || i >= AdvSmoothTabPageCount() || FTabSettings->Height() < 1)
        return;
    const TRect tab = GetTabRect(i);
    if (tab.Left < 0 && tab.Right < 0)
        return;
    TAdvSmoothTabPage &page = *AdvSmoothTabPages(i);
    TAdvSmoothTabAppearance &look = *page.TabAppearance();
    TAdvSmoothTabStatus &status = *look.Status();
    const TabSide side = SideOf(FTabPosition);
    const bool vertical = side == TabSide::Left || side == TabSide::Right;
    const bool readsUp = side == TabSide::Left;
    const int32_t hs = status.Visible() ? look.HorizontalSpacing() : 0;
    const int32_t vs = status.Visible() ? look.VerticalSpacing() : 0;
    const bool enabled = page.TabEnabled();
    const bool down = enabled && i == FDownPageIndex;
    const TabColors colors =
        StateColors(look, enabled, i == FActivePageIndex, i == FHotPageIndex, down);

    TSize text{0, 0};
    TFont *turned = nullptr;
    if (vertical) {
        turned = Create<TFont>();
        turned->Assign(look.Appearance()->Font());
        turned->SetOrientation(readsUp ? 900 : -900);
        Canvas()->SetFont(turned);
        Canvas()->Brush()->SetStyle(bsClear);
        text = {Canvas()->TextWidth(page.Caption()), Canvas()->TextHeight("gh")};
    }
    {
        TGPGraphics g(Canvas()->Handle());
        g.SetSmoothingMode(4);
        look.Appearance()->Draw(&g, page.Caption(), tab.Left - hs, tab.Top - vs,
                                tab.Width() + 2 * hs, tab.Height() + 2 * vs, hs, vs, colors.Face,
                                look.ColorDown(), colors.Bevel, look.Shadow(), down, look.Bevel(),
                                vertical, readsUp, kRounding[int(side)], look.Picture(),
                                vertical ? text.cy : 0, vertical ? text.cx : 0, true);
    }
    if (vertical) {
        const TRect inner{tab.Left + hs, tab.Top + vs, tab.Right - hs, tab.Bottom - vs};
        DrawVerticalCaption(page, inner, readsUp, text);
        Free(turned);
    }
    {
        TGPGraphics g(Canvas()->Handle());
        g.SetSmoothingMode(4);
        g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
        status.Appearance()->CalculateSize(&g, status.Caption());
        const int32_t w = status.Appearance()->GetWidth();
        if (status.Visible())
            status.Appearance()->Draw(&g, tab.Right - w + status.OffsetLeft(),
                                      tab.Top + status.OffsetTop(), 0, 0, true, status.Caption());
    }
    if (TabStop() && Ffocused && i == FActivePageIndex && FShowFocus) {
        TGPGraphics g(Canvas()->Handle());
        g.SetSmoothingMode(0);
        std::unique_ptr<graphics::TGPGraphicsPath> path(graphics::CreateRoundRectangle(
            graphics::TGPRectF{float(tab.Left - hs), float(tab.Top - vs),
                               float(tab.Width() + 2 * hs), float(tab.Height() + 2 * vs)},
            8, graphics::rtBoth, false));
        graphics::TGPPen pen(0xFF000000, 1);
        pen.SetDashStyle(DashStyleDot);
        g.DrawPath(&pen, path.get());
    }
}

} // namespace controls
