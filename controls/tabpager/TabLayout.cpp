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
#include "platform/ui/LayoutValue.h"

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
    const int64_t h = LayoutValue(FTabSettings->Height()),
                  start = LayoutValue(FTabSettings->StartMargin()) + LayoutValue(FPageMargin),
                  end = LayoutValue(FTabSettings->EndMargin()), t = LayoutValue(FTabOffSet);
    const int64_t left = c.Left, top = c.Top, right = c.Right, bottom = c.Bottom;
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        return LayoutRect(left + start, top + t, right - end, top + t + h);
    case TabSide::Left:
        return LayoutRect(left + t, top + start, left + t + h, bottom - end);
    case TabSide::Right:
        return LayoutRect(right - h - t, top + start, right - t, bottom - end);
    case TabSide::Bottom:
        break;
    }
    return LayoutRect(left + start, bottom - h - t, right - end, bottom - t);
}

TRect TAdvSmoothTabPager::TabsAreaRect() const {
    const TRect c = ClientRect();
    const int64_t h = LayoutValue(FTabSettings->Height());
    const int64_t left = c.Left, top = c.Top, right = c.Right, bottom = c.Bottom;
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        return LayoutRect(left, top, right, top + h);
    case TabSide::Left:
        return LayoutRect(left, top, left + h, bottom);
    case TabSide::Right:
        return LayoutRect(right - h, top, right, bottom);
    case TabSide::Bottom:
        break;
    }
    return LayoutRect(left, bottom - h, right, bottom);
}

TRect TAdvSmoothTabPager::PageRect() const {
    const TRect r = UnclippedPageRect();
    // A page never shows beyond the pager: extreme stored margins must not make a page (and
    // the buffer it paints into) millions of pixels large. A page pushed out ends empty at the
    // edge, never turned inside out.
    const TRect c = ClientRect();
    const auto within = [](int32_t v, int32_t low, int32_t high) {
        return std::clamp(v, low, std::max(low, high));
    };
    const int32_t left = within(r.Left, c.Left, c.Right), top = within(r.Top, c.Top, c.Bottom);
    return {left, top, within(r.Right, left, c.Right), within(r.Bottom, top, c.Bottom)};
}

TRect TAdvSmoothTabPager::UnclippedPageRect() const {
    const TRect c = ClientRect();
    const int64_t h = LayoutValue(FTabSettings->Height()), pm = LayoutValue(FPageMargin);
    if (h == 0)
        return c;
    const int64_t left = c.Left, top = c.Top, right = c.Right, bottom = c.Bottom;
    switch (SideOf(FTabPosition)) {
    case TabSide::Top:
        return LayoutRect(left + pm, top + h, right - pm, bottom - pm - 1);
    case TabSide::Left:
        return LayoutRect(left + h, top + pm + 1, right - pm, bottom - pm - 1);
    case TabSide::Right:
        return LayoutRect(left + pm, top + pm + 1, right - h, bottom - pm - 1);
    case TabSide::Bottom:
        break;
    }
    return LayoutRect(left + pm, top + pm + 1, right - pm, bottom - h);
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
    int64_t length = FTabSettings->Width() > 0
                         ? LayoutValue(FTabSettings->Width())
                         : int64_t(LayoutValue(FTabSettings->LeftMargin())) +
                               CaptionWidth(*look->Appearance()->Font(), Page->Caption()) + 10 +
                               LayoutValue(FTabSettings->RightMargin());
    graphics::TAdvGDIPPicture *picture = look->Picture();
    if (picture->Empty())
        return LayoutValue(length);
    picture->GetImageSizes();
    length += LayoutValue(IsHorizontal(FTabPosition) ? picture->Width() : picture->Height());
    return LayoutValue(length + LayoutValue(look->Appearance()->Spacing()));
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
            pos = LayoutValue(int64_t(far) - Size);
            break;
        case TabRunAlign::Center:
            pos = LayoutValue((int64_t(far) - Size) / 2);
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
        tab = horizontal ? LayoutRect(pos, strip.Top, int64_t(pos) + length, strip.Bottom)
                         : LayoutRect(strip.Left, pos, strip.Right, int64_t(pos) + length);
        pos = LayoutValue(int64_t(pos) + length + LayoutValue(FTabSettings->Spacing()));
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
        size = LayoutValue(int64_t(horizontal ? tail.Right - lead.Left : tail.Bottom - lead.Top) +
                           LayoutValue(FTabSettings->Spacing()));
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
