// Where the tabs of a tab pager sit: the twelve positions and the side each one belongs to.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace controls {

/// Side and alignment of the tab strip; 0-2 top, 3-5 left, 6-8 right, 9-11 bottom.
PLATFORM_ENUM(TAdvSmoothTabPosition, tpTopRight, tpTopCenter, tpTopLeft, tpLeftTop, tpLeftBottom,
              tpLeftCenter, tpRightTop, tpRightBottom, tpRightCenter, tpBottomLeft, tpBottomRight,
              tpBottomCenter)

/// The side of the pager the tabs lie along.
enum class TabSide { Top, Left, Right, Bottom };

/// Where the run of tabs starts inside the strip.
enum class TabRunAlign { Start, End, Center };

/// The side of a position.
constexpr TabSide SideOf(TAdvSmoothTabPosition position) {
    return TabSide(int(position) / 3);
}

/// Whether the tabs run along the top or bottom edge (horizontally).
constexpr bool IsHorizontal(TAdvSmoothTabPosition position) {
    const TabSide side = SideOf(position);
    return side == TabSide::Top || side == TabSide::Bottom;
}

/// How a position aligns its run of tabs, in enumeration order.
constexpr TabRunAlign RunAlignOf(TAdvSmoothTabPosition position) {
    constexpr TabRunAlign kAlign[] = {
        TabRunAlign::End,   TabRunAlign::Center, TabRunAlign::Start,  // top: right, centre, left
        TabRunAlign::Start, TabRunAlign::End,    TabRunAlign::Center, // left: top, bottom, centre
        TabRunAlign::Start, TabRunAlign::End,    TabRunAlign::Center, // right: top, bottom, centre
        TabRunAlign::Start, TabRunAlign::End,    TabRunAlign::Center, // bottom: left, right, centre
    };
    return kAlign[int(position)];
}

} // namespace controls
