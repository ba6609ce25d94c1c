#include "controls/tabpager/AdvSmoothTabPager.h"

#include "controls/common/DesignTime.h"
#include "controls/common/VersionText.h"
#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabSettings.h"

#include "platform/controls/Form.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"

namespace controls {

using namespace platform;
using Pager = TAdvSmoothTabPager;

PLATFORM_DESCRIBE(TAdvSmoothTabPager,
                  .Property("ActivePage", &Pager::ActivePage, &Pager::SetActivePage)
                      .Property("PageMargin", &Pager::FPageMargin, &Pager::SetPageMargin)
                      .Default(1)
                      .Property("ShowFocus", &Pager::FShowFocus, &Pager::SetShowFocus)
                      .Default(true)
                      .Property("TabPosition", &Pager::FTabPosition, &Pager::SetTabPosition)
                      .Default(tpTopCenter)
                      .Property("TabSettings", &Pager::FTabSettings, &Pager::SetTabSettings)
                      .Property("TabReorder", &Pager::FTabReorder, &Pager::SetTabReorder)
                      .Redeclare("TabStop")
                      .Default(true)
                      .Property("Version", &Pager::Version, &Pager::SetVersion)
                      .Stored(false)
                      .Property("OnChange", &Pager::OnChange, &Pager::OnChange)
                      .Property("OnChanging", &Pager::OnChanging, &Pager::OnChanging)
                      .Property("OnDrawTab", &Pager::OnDrawTab, &Pager::OnDrawTab)
                      .Property("OnTabMoved", &Pager::OnTabMoved, &Pager::OnTabMoved))

TAdvSmoothTabPager::TAdvSmoothTabPager(TComponent *AOwner)
    : TCustomControl(AOwner), FTabSettings(Create<TAdvSmoothTabSettings>()) {
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Exclude(csOpaque);
    FTabSettings->OnChange = TNotifyEvent(this, &Pager::SettingsChanged);
    FDesignTime = CreatedInDesigner(*this);
    SetTabStop(true);
    SetBounds(Left(), Top(), 500, 250);
}

TAdvSmoothTabPager::~TAdvSmoothTabPager() {
    Free(FTabSettings);
}

void TAdvSmoothTabPager::BeforeDestruction() {
    // The pages belong to the form; they only forget their pager.
    for (int i = 0; i < FAdvSmoothTabPages.Count(); ++i)
        static_cast<TAdvSmoothTabPage *>(FAdvSmoothTabPages.ReadItem(i))->FAdvSmoothTabPager =
            nullptr;
    FAdvSmoothTabPages.Clear();
    FActivePageIndex = -1;
    inherited::BeforeDestruction();
}

std::string TAdvSmoothTabPager::Version() const {
    return VersionText(GetVersionNr());
}

bool TAdvSmoothTabPager::Destroying() const {
    const TComponent *owner = Owner();
    return ComponentState().Contains(csDestroying) ||
           (owner && owner->ComponentState().Contains(csDestroying));
}

TAdvSmoothTabPage *TAdvSmoothTabPager::AdvSmoothTabPages(int32_t Index) const {
    return static_cast<TAdvSmoothTabPage *>(FAdvSmoothTabPages.ReadItem(Index));
}

int32_t TAdvSmoothTabPager::IndexOfPage(const TAdvSmoothTabPage *SmoothTab) const {
    return FAdvSmoothTabPages.IndexOf(const_cast<TAdvSmoothTabPage *>(SmoothTab));
}

TAdvSmoothTabPage *TAdvSmoothTabPager::ActivePage() const {
    if (FActivePageIndex < 0 || FActivePageIndex >= AdvSmoothTabPageCount())
        return nullptr;
    return AdvSmoothTabPages(FActivePageIndex);
}

bool TAdvSmoothTabPager::CanShowTab(int32_t i) const {
    return i >= 0 && i < AdvSmoothTabPageCount() && AdvSmoothTabPages(i)->TabVisible();
}

bool TAdvSmoothTabPager::TabUsable(int32_t i) const {
    return CanShowTab(i) && AdvSmoothTabPages(i)->TabEnabled();
}

int32_t TAdvSmoothTabPager::GetVisibleTabCount() const {
    int32_t count = 0;
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        count += CanShowTab(i) ? 1 : 0;
    return count;
}

int32_t TAdvSmoothTabPager::IsActivePageNeighbour(int32_t i) const {
    for (int32_t j = FActivePageIndex - 1; j >= 0; --j)
        if (CanShowTab(j))
            return j == i ? -1 : 0;
    for (int32_t j = FActivePageIndex + 1; j < AdvSmoothTabPageCount(); ++j)
        if (CanShowTab(j))
            return j == i ? 1 : 0;
    return 0;
}

void TAdvSmoothTabPager::ChangeActivePage(int32_t i) {
    if (i < 0 || i >= AdvSmoothTabPageCount() || i == FActivePageIndex)
        return;
    bool allowChange = true;
    if (OnChanging && FPropertiesLoaded && !Destroying())
        OnChanging(this, FActivePageIndex, i, allowChange);
    if (!allowChange)
        return;
    if (TAdvSmoothTabPage *old = ActivePage()) {
        old->SetVisible(false);
        if (old->OnHide)
            old->OnHide(old);
    }
    FActivePageIndex = i;
    TAdvSmoothTabPage *page = AdvSmoothTabPages(i);
    page->SetVisible(true);
    page->BringToFront();
    if (OnChange && !Destroying() && !ComponentState().Contains(csLoading))
        OnChange(this);
    if (ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading))
        if (TCustomForm *form = GetParentForm(this); form && form->Designer())
            form->Designer()->Modified();
}

void TAdvSmoothTabPager::KeepActiveIndexOnShownPage() {
    if (TAdvSmoothTabPage *active = ActivePage(); active && active->Visible())
        return;
    FActivePageIndex = -1;
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        if (AdvSmoothTabPages(i)->Visible()) {
            FActivePageIndex = i;
            return;
        }
}

void TAdvSmoothTabPager::SetActivePageIndex(int32_t Value) {
    ChangeActivePage(Value);
    Invalidate();
}

void TAdvSmoothTabPager::SetActivePage(TAdvSmoothTabPage *Value) {
    const int32_t index = IndexOfPage(Value);
    if (index >= 0)
        SetActivePageIndex(index);
}

int32_t TAdvSmoothTabPager::AddAdvSmoothTabPage(TAdvSmoothTabPage *SmoothTab) {
    int32_t index = IndexOfPage(SmoothTab);
    if (index < 0)
        index = FAdvSmoothTabPages.Add(SmoothTab);
    if (SmoothTab->Parent() != this)
        SmoothTab->SetParent(this);
    SmoothTab->FAdvSmoothTabPager = this;
    SmoothTab->FPageIndex = index;
    PlacePage(SmoothTab);
    if (SmoothTab != ActivePage())
        SmoothTab->SetVisible(false);
    InvalidateTab(-1);
    if (TAdvSmoothTabPage *active = ActivePage()) {
        active->BringToFront();
        active->Invalidate();
    }
    return index;
}

int32_t TAdvSmoothTabPager::AddAdvSmoothTabPage(const std::string &PageCaption) {
    auto *page = Create<TAdvSmoothTabPage>(this);
    page->SetCaption(PageCaption);
    return AddAdvSmoothTabPage(page);
}

void TAdvSmoothTabPager::RemoveAdvSmoothTabPage(TAdvSmoothTabPage *SmoothTab) {
    const int32_t index = IndexOfPage(SmoothTab);
    if (index < 0)
        return;
    if (Destroying()) {
        // A dying form: no page is activated and no handler runs.
        FAdvSmoothTabPages.Delete(index);
        SmoothTab->FAdvSmoothTabPager = nullptr;
        if (index < FActivePageIndex)
            --FActivePageIndex;
        else if (index == FActivePageIndex)
            FActivePageIndex = -1;
        return;
    }
    const int32_t next = index < FActivePageIndex ? FActivePageIndex - 1 : FActivePageIndex;
    if (index == FActivePageIndex)
        SelectNextPage(true);
    FAdvSmoothTabPages.Delete(index);
    SmoothTab->FAdvSmoothTabPager = nullptr;
    ChangeActivePage(next);
    KeepActiveIndexOnShownPage();
    InvalidateTab(-1);
    Invalidate();
    if (TAdvSmoothTabPage *active = ActivePage())
        active->Invalidate();
}

void TAdvSmoothTabPager::MoveAdvSmoothTabPage(int32_t CurIndex, int32_t NewIndex) {
    const int32_t count = AdvSmoothTabPageCount();
    if (CurIndex < 0 || CurIndex >= count || NewIndex < 0 || NewIndex >= count)
        return;
    TAdvSmoothTabPage *active = ActivePage();
    FAdvSmoothTabPages.Move(CurIndex, NewIndex);
    if (active) {
        ChangeActivePage(IndexOfPage(active));
        KeepActiveIndexOnShownPage();
    }
    Invalidate();
    if (OnTabMoved)
        OnTabMoved(this, CurIndex, NewIndex);
}

TAdvSmoothTabPage *TAdvSmoothTabPager::FindNextPage(TAdvSmoothTabPage *CurPage, bool GoForward,
                                                    bool CheckTabVisible) const {
    const int32_t count = AdvSmoothTabPageCount();
    if (count == 0)
        return nullptr;
    const int32_t start = IndexOfPage(CurPage);
    if (start < 0)
        return AdvSmoothTabPages(GoForward ? 0 : count - 1);
    int32_t i = start;
    for (int32_t step = 0; step < count; ++step) {
        i = (i + (GoForward ? 1 : count - 1)) % count;
        if (!CheckTabVisible || AdvSmoothTabPages(i)->TabVisible())
            return AdvSmoothTabPages(i);
    }
    return nullptr;
}

void TAdvSmoothTabPager::SelectNextPage(bool GoForward) {
    const int32_t count = AdvSmoothTabPageCount();
    if (!ActivePage())
        return;
    int32_t i = FActivePageIndex;
    for (int32_t step = 0; step < count; ++step) {
        i = (i + (GoForward ? 1 : count - 1)) % count;
        if (i != FActivePageIndex && TabUsable(i)) {
            SetActivePageIndex(i);
            return;
        }
    }
}

void TAdvSmoothTabPager::SetPageMargin(int32_t Value) {
    if (FPageMargin == Value)
        return;
    FPageMargin = Value;
    Invalidate();
}

void TAdvSmoothTabPager::SetShowFocus(bool Value) {
    if (FShowFocus == Value)
        return;
    FShowFocus = Value;
    Invalidate();
}

void TAdvSmoothTabPager::SetTabPosition(TAdvSmoothTabPosition Value) {
    if (FTabPosition == Value)
        return;
    FTabPosition = Value;
    SettingsChanged(this);
}

void TAdvSmoothTabPager::SetTabSettings(TAdvSmoothTabSettings *Value) {
    if (Value != FTabSettings)
        FTabSettings->Assign(Value);
}

void TAdvSmoothTabPager::SettingsChanged(TObject *) {
    PlaceAllPages();
    Invalidate();
    if (TAdvSmoothTabPage *active = ActivePage())
        active->Invalidate();
}

void TAdvSmoothTabPager::SetComponentStyle(graphics::TSmoothStyle AStyle) {
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        AdvSmoothTabPages(i)->SetComponentStyle(AStyle);
}

void TAdvSmoothTabPager::Loaded() {
    inherited::Loaded();
    FPropertiesLoaded = true;
}

void TAdvSmoothTabPager::SetParent(TWinControl *AParent) {
    if (dynamic_cast<TAdvSmoothTabPager *>(AParent))
        throw Exception("Invalid Parent");
    inherited::SetParent(AParent);
    const TComponentState state = ComponentState();
    if (AParent && !state.Contains(csLoading) && !state.Contains(csDesigning))
        FPropertiesLoaded = true;
}

void TAdvSmoothTabPager::GetChildren(const std::function<void(TComponent *)> &proc,
                                     TComponent *root) {
    // Pages first, in tab order, so a stored layout lists them as the tabs run.
    for (int32_t i = 0; i < AdvSmoothTabPageCount(); ++i)
        proc(AdvSmoothTabPages(i));
    for (int i = 0; i < ControlCount(); ++i) {
        TControl *control = Controls(i);
        if (control->Owner() == root && !dynamic_cast<TAdvSmoothTabPage *>(control))
            proc(control);
    }
}

void TAdvSmoothTabPager::AlignControls(TControl *AControl, TRect &Rect) {
    inherited::AlignControls(AControl, Rect);
    PlaceAllPages();
}

void TAdvSmoothTabPager::CreateWnd() {
    inherited::CreateWnd();
    if (FConstructed)
        return;
    FConstructed = true;
    if (!FDesignTime || Name().empty())
        return;
    // The pages belong to the form, like pages a designer adds.
    TComponent *owner = Owner() ? Owner() : this;
    for (const char *suffix : {"1", "2", "3"}) {
        auto *page = Create<TAdvSmoothTabPage>(owner);
        page->SetName(Name() + suffix);
        page->SetCaption(page->Name());
        page->SetAdvSmoothTabPager(this);
    }
    SetActivePageIndex(0);
}

} // namespace controls
