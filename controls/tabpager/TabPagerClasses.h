// Registration of the tab pager's classes for stored layouts.
#pragma once

namespace controls {

/// Makes the tab pager and tab page findable by class name when a layout is read.
void RegisterTabPagerClasses();

} // namespace controls
