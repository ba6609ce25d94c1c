#include "controls/tabpager/TabPagerClasses.h"

#include "controls/tabpager/AdvSmoothTabPage.h"
#include "controls/tabpager/AdvSmoothTabPager.h"

#include "platform/rtl/Class.h"

namespace controls {

void RegisterTabPagerClasses() {
    platform::RegisterClasses(
        {&TAdvSmoothTabPager::StaticClass(), &TAdvSmoothTabPage::StaticClass()});
}

} // namespace controls
