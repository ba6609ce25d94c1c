#include "platform/commctrl/CommonWindows.h"

#include "platform/commctrl/ToolTipWindow.h"
#include "platform/ui/MessageTarget.h"

#include <QString>
#include <map>
#include <memory>

namespace platform {

namespace {

// The common-controls windows alive, by handle; main thread only, as windows are.
std::map<HWND, std::unique_ptr<ToolTipWindow>> &ToolTips() {
    static std::map<HWND, std::unique_ptr<ToolTipWindow>> windows;
    return windows;
}

bool IsToolTipClass(const char16_t *className) {
    return className != nullptr &&
           QString::fromUtf16(className).compare(QString::fromUtf16(TOOLTIPS_CLASSW),
                                                 Qt::CaseInsensitive) == 0;
}

} // namespace

ToolTipWindow *FindToolTipWindow(HWND window) {
    const auto found = ToolTips().find(window);
    return found == ToolTips().end() ? nullptr : found->second.get();
}

HWND CreateWindowExW(uint32_t, const char16_t *className, const char16_t *, uint32_t style, int,
                     int, int, int, HWND, HMENU, HINSTANCE, void *) {
    if (!IsToolTipClass(className))
        return nullptr;
    auto window = std::make_unique<ToolTipWindow>(style);
    ToolTipWindow *tip = window.get();
    const HWND handle = AllocateHWnd([tip](TMessage &message) { tip->Handle(message); });
    ToolTips().emplace(handle, std::move(window));
    return handle;
}

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    ToolTipWindow *tip = FindToolTipWindow(window);
    if (!tip)
        return false;
    if (!(flags & SWP_NOMOVE))
        tip->move(x, y);
    if (!(flags & SWP_NOSIZE))
        tip->resize(width, height);
    // A tool tip is always above the other windows; HWND_TOPMOST only confirms it.
    if (insertAfter == HWND_TOPMOST && tip->isVisible())
        tip->raise();
    return true;
}

bool DestroyWindow(HWND window) {
    const auto found = ToolTips().find(window);
    if (found == ToolTips().end())
        return false;
    std::unique_ptr<ToolTipWindow> tip = std::move(found->second);
    ToolTips().erase(found);
    DeallocateHWnd(window);
    return true;
}

} // namespace platform
