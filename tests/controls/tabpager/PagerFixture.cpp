#include "tests/controls/tabpager/PagerFixture.h"

namespace controlstest {

using namespace platform;
using namespace controls;

std::string TEventLog::NameOf(TObject *sender) {
    auto *component = dynamic_cast<TComponent *>(sender);
    return component ? component->Name() : "?";
}

void TEventLog::Watch(TAdvSmoothTabPager &pager) {
    pager.OnChanging = TTabChangingEvent(this, &TEventLog::Changing);
    pager.OnChange = TNotifyEvent(this, &TEventLog::Change);
    pager.OnTabMoved = TTabMovedEvent(this, &TEventLog::Moved);
    for (int i = 0; i < pager.AdvSmoothTabPageCount(); ++i) {
        pager.AdvSmoothTabPages(i)->OnShow = TNotifyEvent(this, &TEventLog::Show);
        pager.AdvSmoothTabPages(i)->OnHide = TNotifyEvent(this, &TEventLog::Hide);
    }
}

std::vector<std::string> TEventLog::Take() {
    std::vector<std::string> taken;
    taken.swap(Lines);
    return taken;
}

void PagerTest::SetUp() {
    ShownFormTest::SetUp();
    log = Create<TEventLog>();
    pager = Create<TAdvSmoothTabPager>(form);
    pager->SetParent(form);
    pager->SetAlign(alClient);
    for (const char *name : {"p0", "p1", "p2"}) {
        auto *p = Create<TAdvSmoothTabPage>(form);
        p->SetName(name);
        p->SetCaption(name);
        pager->AddAdvSmoothTabPage(p);
    }
    pager->SetActivePageIndex(0);
    log->Watch(*pager);
    ShowForm();
    atFirstShow = log->Take();
}

void PagerTest::TearDown() {
    Free(form);
    form = nullptr;
    Free(log);
    ShownFormTest::TearDown();
}

void PagerTest::ClickTab(int index) {
    const TRect r = pager->GetTabRect(index);
    Click(*pager, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

} // namespace controlstest
