#include "controls/tabpager/AdvSmoothTabPage.h"

#include "controls/common/DesignTime.h"
#include "controls/tabpager/AdvSmoothTabAppearance.h"
#include "controls/tabpager/AdvSmoothTabPager.h"

#include "graphics/fill/GDIPFill.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/ui/ControlMessages.h"

#include <string>

namespace controls {

using namespace platform;
using Page = TAdvSmoothTabPage;

PLATFORM_DESCRIBE(TAdvSmoothTabPage,
                  .Property("Caption", &Page::FCaption, &Page::SetCaption)
                      .Property("ImageIndex", &Page::FImageIndex, &Page::SetImageIndex)
                      .Default(-1)
                      .Property("PageAppearance", &Page::FPageAppearance, &Page::SetPageAppearance)
                      .Property("TabVisible", &Page::FTabVisible, &Page::SetTabVisible)
                      .Default(true)
                      .Property("TabEnabled", &Page::FTabEnabled, &Page::SetTabEnabled)
                      .Default(true)
                      .Property("PageIndex", &Page::PageIndex, &Page::SetPageIndex)
                      .Stored(false)
                      .Property("TabAppearance", &Page::FTabAppearance, &Page::SetTabAppearance)
                      .Property("OnShow", &Page::OnShow, &Page::OnShow)
                      .Property("OnHide", &Page::OnHide, &Page::OnHide))

TAdvSmoothTabPage::TAdvSmoothTabPage(TComponent *AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Exclude(csOpaque);
    FDesignTime = CreatedInDesigner(*this);
    FTabAppearance = Create<TAdvSmoothTabAppearance>(FDesignTime);
    FTabAppearance->OnChange = TNotifyEvent(this, &Page::TabAppearanceChanged);
    FPageAppearance = Create<graphics::TGDIPFill>();
    FPageAppearance->OnChange = TNotifyEvent(this, &Page::PageAppearanceChanged);
    if (FDesignTime)
        SetComponentStyle(graphics::tsOffice2007Luna);
}

TAdvSmoothTabPage::~TAdvSmoothTabPage() {
    Free(FTabAppearance);
    Free(FPageAppearance);
}

void TAdvSmoothTabPage::BeforeDestruction() {
    if (FAdvSmoothTabPager)
        FAdvSmoothTabPager->RemoveAdvSmoothTabPage(this);
    inherited::BeforeDestruction();
}

void TAdvSmoothTabPage::SetAdvSmoothTabPager(TAdvSmoothTabPager *Value) {
    if (Value == FAdvSmoothTabPager)
        return;
    if (FAdvSmoothTabPager)
        FAdvSmoothTabPager->RemoveAdvSmoothTabPage(this);
    SetParent(Value);
    if (!Value)
        return;
    Value->AddAdvSmoothTabPage(this);
    const int32_t count = Value->AdvSmoothTabPageCount();
    if (!ComponentState().Contains(csLoading) && count >= 2) {
        // A page added later looks like the one before it.
        TAdvSmoothTabPage *previous = Value->AdvSmoothTabPages(count - 2);
        FTabAppearance->Assign(previous->FTabAppearance);
        FPageAppearance->Assign(previous->FPageAppearance);
    }
}

void TAdvSmoothTabPage::ReadState(TReader &Reader) {
    inherited::ReadState(Reader);
    if (auto *pager = dynamic_cast<TAdvSmoothTabPager *>(Reader.Parent()))
        SetAdvSmoothTabPager(pager);
}

void TAdvSmoothTabPage::SetParent(TWinControl *AParent) {
    auto *page = dynamic_cast<TAdvSmoothTabPage *>(AParent);
    auto *pager = dynamic_cast<TAdvSmoothTabPager *>(AParent);
    TWinControl *parent = AParent;
    if ((page || pager) && !FUpdatingParent) {
        TAdvSmoothTabPager *target = page ? page->FAdvSmoothTabPager : pager;
        if (FAdvSmoothTabPager && target) {
            if (target != FAdvSmoothTabPager) {
                FUpdatingParent = true;
                try {
                    SetAdvSmoothTabPager(target);
                } catch (...) {
                    FUpdatingParent = false;
                    throw;
                }
                FUpdatingParent = false;
            }
            if (target != FAdvSmoothTabPager)
                throw Exception("Invalid Parent");
        }
        if (page) {
            // A page dropped on a page takes that page's place in the list.
            TAdvSmoothTabPager *own = FAdvSmoothTabPager;
            const int32_t from = own ? own->IndexOfPage(this) : -1;
            const int32_t to = own ? own->IndexOfPage(page) : -1;
            const int32_t count = own ? own->AdvSmoothTabPageCount() : 0;
            if (from < 0 || from >= count || to < 0 || to >= count)
                throw Exception("Invalid Parent " + std::to_string(from) + ":" +
                                std::to_string(to));
            own->MoveAdvSmoothTabPage(from, to);
            parent = own;
        }
        if (FAdvSmoothTabPager)
            FAdvSmoothTabPager->Invalidate();
        Invalidate();
    }
    inherited::SetParent(parent);
}

int32_t TAdvSmoothTabPage::PageIndex() const {
    return FAdvSmoothTabPager ? FAdvSmoothTabPager->IndexOfPage(this) : -1;
}

void TAdvSmoothTabPage::SetPageIndex(int32_t Value) {
    if (!FAdvSmoothTabPager || Value < 0 || Value >= FAdvSmoothTabPager->AdvSmoothTabPageCount())
        return;
    FAdvSmoothTabPager->MoveAdvSmoothTabPage(PageIndex(), Value);
    InvalidateWithPager();
}

void TAdvSmoothTabPage::InvalidateWithPager() {
    Invalidate();
    if (FAdvSmoothTabPager)
        FAdvSmoothTabPager->Invalidate();
}

void TAdvSmoothTabPage::SetCaption(const std::string &Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    InvalidateWithPager();
}

void TAdvSmoothTabPage::SetTabVisible(bool Value) {
    if (FTabVisible == Value)
        return;
    FTabVisible = Value;
    if (FAdvSmoothTabPager && FAdvSmoothTabPager->ActivePage())
        FAdvSmoothTabPager->ActivePage()->Invalidate();
    InvalidateWithPager();
}

void TAdvSmoothTabPage::SetTabEnabled(bool Value) {
    if (FTabEnabled == Value)
        return;
    FTabEnabled = Value;
    InvalidateWithPager();
}

void TAdvSmoothTabPage::SetImageIndex(int32_t Value) {
    FImageIndex = Value;
    if (FAdvSmoothTabPager)
        FAdvSmoothTabPager->Invalidate();
}

void TAdvSmoothTabPage::SetTabAppearance(TAdvSmoothTabAppearance *Value) {
    if (Value != FTabAppearance)
        FTabAppearance->Assign(Value);
}

void TAdvSmoothTabPage::SetPageAppearance(graphics::TGDIPFill *Value) {
    if (Value != FPageAppearance)
        FPageAppearance->Assign(Value);
}

void TAdvSmoothTabPage::TabAppearanceChanged(TObject *) {
    InvalidateWithPager();
}

void TAdvSmoothTabPage::PageAppearanceChanged(TObject *) {
    Invalidate();
}

void TAdvSmoothTabPage::AdjustClientRect(TRect &Rect) {
    Rect = ClientRect();
    Rect.Left += 2;
    Rect.Top += 2;
    Rect.Right -= 2;
    Rect.Bottom -= 2;
    inherited::AdjustClientRect(Rect);
}

void TAdvSmoothTabPage::WndProc(TMessage &Message) {
    inherited::WndProc(Message);
    if (Message.Msg == CM_SHOWINGCHANGED && Showing() && OnShow)
        OnShow(this);
}

} // namespace controls
