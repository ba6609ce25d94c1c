// Geometry of the tab pager: the tab strip, the tabs area, page bounds, tab lengths and tab
// rectangles for the twelve positions.
#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"

#include "graphics/buttons/GDIPButton.h"
#include "graphics/picture/AdvGDIPPicture.h"
#include "graphics/surface/WideText.h"

#include "platform/gdi/Canvas.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/Text.h"

namespace controls {

using namespace platform;

namespace {

constexpr TRect kNoTab{-1, -1, -1, -1};

// The caption's width in the font, measured like the platform's text layout does.
int32_t CaptionWidth(const TFont &font, const std::string &caption) {
    if (caption.empty())
        return 0;
    const HDC dc = CreateCompatibleDC(nullptr);
    auto *canvas = Create<TCanvas>();
    canvas->SetHandle(dc);
    canvas->SetFont(const_cast<TFont *>(&font));
    const std::u16string text = graphics::WideText(caption);
    TRect r = Rect(0, 0, 1000, 100);
    DrawTextW(canvas->Handle(), text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    Free(canvas);
    DeleteDC(dc);
    return r.Right;
}

} // namespace

TRect TAdvSmoothTabPager::TabStripRect() const {
    const TRect c = ClientRect();
    const int32_t h = FTabSettings->Height(), start = FTabSettings->StartMargin() + FPageMargin,
                  end = FTabSettings->EndMargin(), t = FTabOffSet;
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        return {c.Left + start, c.Top + t, c.Right - end, c.Top + t + h};
    case TabSide::Left:
        return {c.Left + t, c.Top + start, c.Left + t + h, c.Bottom - end};
    case TabSide::Right:
        return {c.Right - h - t, c.Top + start, c.Right - t, c.Bottom - end};
    case TabSide::Bottom:
        break;
    }
    return {c.Left + start, c.Bottom - h - t, c.Right - end, c.Bottom - t};
}

TRect TAdvSmoothTabPager::TabsAreaRect() const {
    TRect r = ClientRect();
    const int32_t h = FTabSettings->Height();
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        r.Bottom = r.Top + h;
        break;
    case TabSide::Left:
        r.Right = r.Left + h;
        break;
    case TabSide::Right:
        r.Left = r.Right - h;
        break;
    case TabSide::Bottom:
        r.Top = r.Bottom - h;
        break;
    }
    return r;
}

TRect TAdvSmoothTabPager::PageRect() const {
    const TRect c = ClientRect();
    const int32_t h = FTabSettings->Height(), pm = FPageMargin;
    if (h == 0)
        return c;
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        return {c.Left + pm, c.Top + h, c.Right - pm, c.Bottom - pm - 1};
    case TabSide::Left:
        return {c.Left + h, c.Top + pm + 1, c.Right - pm, c.Bottom - pm - 1};
    case TabSide::Right:
        return {c.Left + pm, c.Top + pm + 1, c.Right - h, c.Bottom - pm - 1};
    case TabSide::Bottom:
        break;
    }
    return {c.Left + pm, c.Top + pm + 1, c.Right - pm, c.Bottom - h};
}

void TAdvSmoothTabPager::PlacePage(TAdvSmoothTabPage *Page) {
    if (IndexOfPage(Page) < 0)
        return;
    const TRect r = PageRect();
    Page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TAdvSmoothTabPager::PlaceAllPages() {
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        PlacePage(AdvSmoothTabPages(i));
}

int32_t TAdvSmoothTabPager::TabLength(TAdvSmoothTabPage *Page) {
    TAdvSmoothTabAppearance *look = Page->TabAppearance();
    int32_t length = FTabSettings->Width() > 0
                         ? FTabSettings->Width()
                         : FTabSettings->LeftMargin() +
                               CaptionWidth(*look->Appearance()->Font(), Page->Caption()) + 10 +
                               FTabSettings->RightMargin();
    graphics::TAdvGDIPPicture *picture = look->Picture();
    if (picture->Empty())
        return length;
    picture->GetImageSizes();
    length += IsHorizontal(FTabPosition) ? picture->Width() : picture->Height();
    return length + look->Appearance()->Spacing();
}

TRect TAdvSmoothTabPager::LayOutTab(int32_t StartIndex, int32_t EndIndex, int32_t Size) {
    if (!CanShowTab(EndIndex))
        return kNoTab;
    const TRect strip = TabStripRect();
    const bool horizontal = IsHorizontal(FTabPosition);
    int32_t pos = horizontal ? strip.Left : strip.Top;
    if (Size != -1) {
        const int32_t far = horizontal ? strip.Right : strip.Bottom;
        // Centring measures from the strip's far edge alone, not from its extent.
        switch (RunAlignOf(FTabPosition)) {
        case TabRunAlign::End:
            pos = far - Size;
            break;
        case TabRunAlign::Center:
            pos = (far - Size) / 2;
            break;
        case TabRunAlign::Start:
            break;
        }
    }
    TRect tab = kNoTab;
    for (int32_t i = std::max(StartIndex, 0); i <= EndIndex; ++i) {
        if (!CanShowTab(i))
            continue;
        const int32_t length = TabLength(AdvSmoothTabPages(i));
        tab = horizontal ? TRect{pos, strip.Top, pos + length, strip.Bottom}
                         : TRect{strip.Left, pos, strip.Right, pos + length};
        pos += length + FTabSettings->Spacing();
    }
    return tab;
}

TRect TAdvSmoothTabPager::GetTabRect(int32_t Index) {
    if (!CanShowTab(Index))
        return kNoTab;
    int32_t size = -1;
    if (RunAlignOf(FTabPosition) != TabRunAlign::Start) {
        int32_t first = 0, last = AdvSmoothTabPageCount() - 1;
        while (!CanShowTab(first))
            ++first;
        while (!CanShowTab(last))
            --last;
        const bool horizontal = IsHorizontal(FTabPosition);
        const TRect lead = LayOutTab(0, first, -1), tail = LayOutTab(0, last, -1);
        size = (horizontal ? tail.Right - lead.Left : tail.Bottom - lead.Top) +
               FTabSettings->Spacing();
    }
    return LayOutTab(0, Index, size);
}

TRect TAdvSmoothTabPager::GetTabRect(const TAdvSmoothTabPage *Page) {
    return GetTabRect(IndexOfPage(Page));
}

int32_t TAdvSmoothTabPager::IndexOfTabAt(int32_t X, int32_t Y) {
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        if (PtInRect(GetTabRect(i), Point(X, Y)))
            return i;
    return -1;
}

void TAdvSmoothTabPager::InvalidateTab(int32_t Index) {
    const TRect r =
        Index >= 0 && Index < AdvSmoothTabPageCount() ? GetTabRect(Index) : TabsAreaRect();
    InvalidateRect(&r);
}

} // namespace controls
