#pragma once

// A form with a tab pager of three pages whose events are written to a log.

#include "tests/controls/support/ShownForm.h"

#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"

#include <string>
#include <vector>

namespace controlstest {

/// Writes the events of a pager and its pages as lines.
class TEventLog : public platform::TObject {
public:
    void Changing(platform::TObject *, int32_t from, int32_t to, bool &allow) {
        Lines.push_back("changing " + std::to_string(from) + ">" + std::to_string(to));
        allow = Allow;
    }
    void Change(platform::TObject *) { Lines.push_back("change"); }
    void Moved(platform::TObject *, int32_t from, int32_t to) {
        Lines.push_back("moved " + std::to_string(from) + ">" + std::to_string(to));
    }
    void Show(platform::TObject *sender) { Lines.push_back("show " + NameOf(sender)); }
    void Hide(platform::TObject *sender) { Lines.push_back("hide " + NameOf(sender)); }

    /// Hooks every event of the pager and its pages.
    void Watch(controls::TAdvSmoothTabPager &pager);
    /// The lines so far; clears them.
    std::vector<std::string> Take();

    std::vector<std::string> Lines;
    bool Allow = true;

private:
    static std::string NameOf(platform::TObject *sender);
};

/// A shown form holding a pager with the pages p0, p1 and p2, p0 active.
class PagerTest : public ShownFormTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A left click in the middle of a tab.
    void ClickTab(int index);
    controls::TAdvSmoothTabPage *page(int index) const { return pager->AdvSmoothTabPages(index); }

    controls::TAdvSmoothTabPager *pager = nullptr;
    TEventLog *log = nullptr;
    std::vector<std::string> atFirstShow; // what showing the form raised
};

} // namespace controlstest
