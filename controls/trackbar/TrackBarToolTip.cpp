// The track bar's position tool tip, shown while the thumb is dragged.
#include "controls/trackbar/AdvSmoothTrackBar.h"

#include "graphics/helpers/FormatOrEmpty.h"
#include "graphics/surface/WideText.h"

#include "platform/commctrl/CommonWindows.h"
#include "platform/commctrl/ToolTip.h"
#include "platform/ui/MessageTarget.h"
#include "platform/ui/ModuleHandle.h"

namespace controls {

using namespace platform;

void TAdvSmoothTrackBar::CreateToolTip() {
    FHToolTip =
        CreateWindowExW(0, u"Tooltips_Class32", nullptr, TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, HInstance, nullptr);
    if (!FHToolTip)
        return;
    SetWindowPos(FHToolTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendToolTip(TTM_ADDTOOLW, u"");
}

void TAdvSmoothTrackBar::SendToolTip(UINT message, const std::u16string &text) {
    if (!FHToolTip)
        return;
    std::u16string buffer = text;
    TOOLINFOW info;
    info.cbSize = TTTOOLINFOW_ORIGINAL_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = Handle();
    info.uId = reinterpret_cast<UINT_PTR>(Handle());
    info.rect = ClientRect();
    info.hinst = HInstance;
    info.lpszText = buffer.data();
    SendMessage(FHToolTip, message, 0, reinterpret_cast<LPARAM>(&info));
}

void TAdvSmoothTrackBar::UpdateToolTip() {
    // A format that cannot take the value shows an empty tip rather than raising on every move.
    std::string text = graphics::FormatOrEmpty(PositionToolTipFormat, FPosition);
    if (text == FToolTipText)
        return;
    if (OnGetToolTipText)
        OnGetToolTipText(this, FPosition, text);
    SendToolTip(TTM_UPDATETIPTEXTW, graphics::WideText(text));
    FToolTipText = text;
}

void TAdvSmoothTrackBar::ClearToolTip() {
    if (FHToolTip)
        SendMessage(FHToolTip, TTM_POP, 0, 0);
    SendToolTip(TTM_UPDATETIPTEXTW, u"");
    FToolTipText.clear();
}

void TAdvSmoothTrackBar::DestroyToolTip() {
    if (FHToolTip)
        DestroyWindow(FHToolTip);
    FHToolTip = nullptr;
}

} // namespace controls
