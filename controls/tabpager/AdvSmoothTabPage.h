// One page of the tab pager: a container for its controls, painted with a fill, carrying the
// caption and look of its tab and raising OnShow and OnHide.
#pragma once

#include "controls/common/ComponentStyle.h"

#include "platform/controls/CustomControl.h"

#include <cstdint>
#include <string>

namespace graphics {
class TGDIPFill;
class TGPGraphics;
} // namespace graphics

namespace controls {

class TAdvSmoothTabAppearance;
class TAdvSmoothTabPager;

/// A page of a tab pager; OnShow fires when it becomes showing, OnHide when the pager hides it.
class TAdvSmoothTabPage : public platform::TCustomControl, public TComponentSmoothStyle {
    PLATFORM_CLASS(platform::TCustomControl)
public:
    explicit TAdvSmoothTabPage(platform::TComponent *AOwner);
    ~TAdvSmoothTabPage() override;
    void BeforeDestruction() override;

    /// Attaches the page to a pager (detaching it from another), or detaches it with null.
    void SetAdvSmoothTabPager(TAdvSmoothTabPager *Value);
    TAdvSmoothTabPager *AdvSmoothTabPager() const { return FAdvSmoothTabPager; }

    const std::string &Caption() const { return FCaption; }
    void SetCaption(const std::string &Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    bool TabEnabled() const { return FTabEnabled; }
    void SetTabEnabled(bool Value);
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value);
    /// The position in the pager's list, or -1 without a pager.
    int32_t PageIndex() const;
    /// Moves the page to an index inside the list; others are ignored.
    void SetPageIndex(int32_t Value);
    TAdvSmoothTabAppearance *TabAppearance() const { return FTabAppearance; }
    /// Copies the look into the owned tab appearance.
    void SetTabAppearance(TAdvSmoothTabAppearance *Value);
    graphics::TGDIPFill *PageAppearance() const { return FPageAppearance; }
    /// Copies the fill into the owned page fill.
    void SetPageAppearance(graphics::TGDIPFill *Value);

    /// Recolours tab and page fill to a style.
    void SetComponentStyle(graphics::TSmoothStyle AStyle) override;
    std::string GetThemeID() const { return "TAdvSmoothTabPage"; }
    void LoadFromTheme(const std::string &) {}
    void SaveToTheme(const std::string &) {}

    void ReadState(platform::TReader &Reader) override;
    void SetParent(platform::TWinControl *AParent) override;
    void WndProc(platform::TMessage &Message) override;

    platform::TNotifyEvent OnShow;
    platform::TNotifyEvent OnHide;

protected:
    void Paint() override;
    void AdjustClientRect(platform::TRect &Rect) override;

private:
    friend class TAdvSmoothTabPager;

    void TabAppearanceChanged(platform::TObject *Sender);
    void PageAppearanceChanged(platform::TObject *Sender);
    /// Repaints the page and its pager.
    void InvalidateWithPager();
    /// Joins the page to its tab with a line over the border where the tab meets it.
    void DrawTabJoin(graphics::TGPGraphics &g);

    bool FDesignTime = false;
    int32_t FPageIndex = -1;
    bool FTabVisible = true;
    TAdvSmoothTabPager *FAdvSmoothTabPager = nullptr;
    std::string FCaption;
    bool FTabEnabled = true;
    int32_t FImageIndex = -1;
    bool FUpdatingParent = false;
    TAdvSmoothTabAppearance *FTabAppearance;
    graphics::TGDIPFill *FPageAppearance;
};

} // namespace controls
