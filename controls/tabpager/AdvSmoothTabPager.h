// The tab pager: an ordered list of pages, one of them shown, with a tab per page along one
// side; switching, reordering, input, layout of the tab strip and tab painting.
#pragma once

#include "controls/common/ComponentStyle.h"
#include "controls/tabpager/DbgList.h"
#include "controls/tabpager/TabPosition.h"

#include "platform/controls/CustomControl.h"
#include "platform/gdi/Rect.h"

#include <cstdint>
#include <string>

namespace controls {

class TAdvSmoothTabPage;
class TAdvSmoothTabSettings;

/// Raised before the active page changes; set AllowChange false to keep the current page.
using TTabChangingEvent = platform::Method<void(platform::TObject *Sender, int32_t FromPage,
                                                int32_t ToPage, bool &AllowChange)>;
/// Raised after a page moved in the list.
using TTabMovedEvent =
    platform::Method<void(platform::TObject *Sender, int32_t FromPos, int32_t ToPos)>;
/// Declared for stored layouts; never raised.
using TDrawTabEvent =
    platform::Method<void(platform::TObject *Sender, int32_t TabIndex, platform::TRect TabRect)>;

/// A container of pages that shows its active page and draws a tab per page.
class TAdvSmoothTabPager : public platform::TCustomControl, public TComponentSmoothStyle {
    PLATFORM_CLASS(platform::TCustomControl)
public:
    explicit TAdvSmoothTabPager(platform::TComponent *AOwner);
    ~TAdvSmoothTabPager() override;
    void BeforeDestruction() override;

    /// Appends the page (unless listed), parents and places it; returns its index.
    int32_t AddAdvSmoothTabPage(TAdvSmoothTabPage *SmoothTab);
    /// Makes a page owned by the pager with that caption and adds it; returns its index.
    int32_t AddAdvSmoothTabPage(const std::string &PageCaption);
    /// Takes the page out of the list, activating another when it was active.
    void RemoveAdvSmoothTabPage(TAdvSmoothTabPage *SmoothTab);
    /// Moves a page in the list; the active page stays active.
    void MoveAdvSmoothTabPage(int32_t CurIndex, int32_t NewIndex);
    /// The page one step from CurPage (wrapping), optionally the next with a visible tab.
    TAdvSmoothTabPage *FindNextPage(TAdvSmoothTabPage *CurPage, bool GoForward,
                                    bool CheckTabVisible) const;
    /// Activates the nearest other page whose tab is visible and enabled.
    void SelectNextPage(bool GoForward);
    /// The page's list position, or -1.
    int32_t IndexOfPage(const TAdvSmoothTabPage *SmoothTab) const;
    /// The tab under a client point, or -1.
    int32_t IndexOfTabAt(int32_t X, int32_t Y);
    int32_t AdvSmoothTabPageCount() const { return FAdvSmoothTabPages.Count(); }
    /// The page at an index; raises past the end of the list.
    TAdvSmoothTabPage *AdvSmoothTabPages(int32_t Index) const;

    int32_t ActivePageIndex() const { return FActivePageIndex; }
    /// Switches to the page at the index and repaints.
    void SetActivePageIndex(int32_t Value);
    /// The page at the active index, or null.
    TAdvSmoothTabPage *ActivePage() const;
    /// Switches to a listed page; others are ignored.
    void SetActivePage(TAdvSmoothTabPage *Value);

    int32_t PageMargin() const { return FPageMargin; }
    void SetPageMargin(int32_t Value);
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool Value);
    TAdvSmoothTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TAdvSmoothTabPosition Value);
    TAdvSmoothTabSettings *TabSettings() const { return FTabSettings; }
    /// Copies the settings into the owned ones.
    void SetTabSettings(TAdvSmoothTabSettings *Value);
    bool TabReorder() const { return FTabReorder; }
    void SetTabReorder(bool Value) { FTabReorder = Value; }
    /// "1.0.5.2"; writes are ignored.
    std::string Version() const;
    void SetVersion(const std::string &) {}
    /// The packed version number, major in the highest byte.
    uint32_t GetVersionNr() const { return 0x01000502; }

    /// Lets OnChanging be raised from now on.
    void Init() { FPropertiesLoaded = true; }
    /// Applies the style to every page in list order.
    void SetComponentStyle(graphics::TSmoothStyle AStyle) override;
    std::string GetThemeID() const { return "TAdvSmoothTabPager"; }
    void LoadFromTheme(const std::string &) {}
    void SaveToTheme(const std::string &) {}

    /// The band the tabs are laid out in, in client coordinates.
    platform::TRect TabStripRect() const;
    /// The band along the tab side used for hit tests and repainting all tabs.
    platform::TRect TabsAreaRect() const;
    /// The bounds every page gets, inside the client area.
    platform::TRect PageRect() const;
    /// The tab of the page at the index; (-1, -1, -1, -1) for a hidden or missing tab.
    platform::TRect GetTabRect(int32_t Index);
    /// The tab of a listed page.
    platform::TRect GetTabRect(const TAdvSmoothTabPage *Page);
    /// The length of a page's tab along the strip.
    int32_t TabLength(TAdvSmoothTabPage *Page);
    /// Sets a listed page's bounds to the page rectangle.
    void PlacePage(TAdvSmoothTabPage *Page);
    /// Places every page in list order.
    void PlaceAllPages();
    /// Repaints one tab, or all tabs for an index outside the list.
    void InvalidateTab(int32_t Index);

    void Loaded() override;
    void SetParent(platform::TWinControl *AParent) override;
    void WndProc(platform::TMessage &Message) override;
    void GetChildren(const std::function<void(platform::TComponent *)> &proc,
                     platform::TComponent *root) override;
    void DragOver(platform::TObject *Source, int X, int Y, platform::TDragState State,
                  bool &Accept) override;
    void DragDrop(platform::TObject *Source, int X, int Y) override;

    platform::TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;
    TTabMovedEvent OnTabMoved;
    TDrawTabEvent OnDrawTab;

protected:
    void Paint() override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X,
                   int Y) override;
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void KeyDown(uint16_t &Key, platform::TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;
    void AlignControls(platform::TControl *AControl, platform::TRect &Rect) override;
    /// Once per pager, a pager just placed in the designer gets three pages to start from.
    void CreateWnd() override;

private:
    /// The page bounds the margins and tab height give, before they are kept inside the pager.
    platform::TRect UnclippedPageRect() const;
    friend class TAdvSmoothTabPage;

    /// Switches to the page at `i` unless OnChanging vetoes it.
    void ChangeActivePage(int32_t i);
    /// After a list change whose switch may have been vetoed: the active index names the page
    /// that is shown, or -1.
    void KeepActiveIndexOnShownPage();
    bool CanShowTab(int32_t i) const;
    int32_t GetVisibleTabCount() const;
    int32_t IsActivePageNeighbour(int32_t i) const;
    bool Destroying() const;
    bool TabUsable(int32_t i) const;
    void SettingsChanged(platform::TObject *Sender);
    /// Lays out tabs StartIndex..EndIndex with the run length Size (-1: from the strip's start).
    platform::TRect LayOutTab(int32_t StartIndex, int32_t EndIndex, int32_t Size);
    void DrawTab(int32_t i);
    /// Tells a designer how to add the first page (an empty pager in design mode).
    void DrawDesignHint();
    void DrawVerticalCaption(TAdvSmoothTabPage &Page, const platform::TRect &Inner, bool ReadsUp,
                             platform::TSize Text);
    void MouseLeft();
    void DialogChar(platform::TMessage &Message);

    bool Ffocused = false;
    int32_t FPageMargin = 1;
    TDbgList FAdvSmoothTabPages;
    bool FPropertiesLoaded = false;
    TAdvSmoothTabSettings *FTabSettings;
    int32_t FActivePageIndex = -1;
    int32_t FHotPageIndex = -1;
    int32_t FDownPageIndex = -1;
    TAdvSmoothTabPosition FTabPosition = tpTopCenter;
    int32_t FTabOffSet = 4;
    bool FTabReorder = false;
    bool FShowFocus = true;
    bool FDesignTime = false;
    bool FConstructed = false;
};

} // namespace controls
