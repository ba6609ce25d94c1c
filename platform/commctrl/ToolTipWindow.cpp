#include "platform/commctrl/ToolTipWindow.h"

#include "platform/gdi/Color.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/Text.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {

// Room between the border and the text, and below the mouse pointer.
constexpr int kPaddingX = 4;
constexpr int kPaddingY = 2;
constexpr int kBelowPointer = 20;

// A record the caller filled for this layout, or at the size the forms' platform gives it.
const TOOLINFOW *ToolRecord(LPARAM lParam) {
    const auto *info = reinterpret_cast<const TOOLINFOW *>(lParam);
    if (info == nullptr)
        return nullptr;
    return info->cbSize == sizeof(TOOLINFOW) || info->cbSize == TTTOOLINFOW_ORIGINAL_SIZE ? info
                                                                                          : nullptr;
}

std::u16string TextOf(const TOOLINFOW &info) {
    return info.lpszText ? std::u16string(info.lpszText) : std::u16string();
}

// Runs `draw` on a context over `image`.
template <class Draw> void WithContext(QImage &image, Draw draw) {
    const HDC dc = RegisterDeviceContext(std::make_unique<DeviceContext>(&image));
    draw(dc);
    DeleteDeviceContext(dc);
}

} // namespace

ToolTipWindow::ToolTipWindow(uint32_t style)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FStyle(style) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void ToolTipWindow::Handle(TMessage &message) {
    switch (message.Msg) {
    case TTM_ADDTOOLW:
        if (const TOOLINFOW *info = ToolRecord(message.LParam))
            message.Result = AddTool(*info);
        break;
    case TTM_UPDATETIPTEXTW:
        if (const TOOLINFOW *info = ToolRecord(message.LParam))
            UpdateText(*info);
        break;
    case TTM_POPUP:
        PopUp();
        break;
    case TTM_POP:
        hide();
        break;
    default:
        break;
    }
}

ToolTipWindow::Tool *ToolTipWindow::FindTool(const TOOLINFOW &info) {
    for (Tool &tool : FTools)
        if (tool.window == info.hwnd && tool.id == info.uId)
            return &tool;
    return nullptr;
}

bool ToolTipWindow::AddTool(const TOOLINFOW &info) {
    if (FindTool(info))
        return false;
    FTools.push_back({info.hwnd, info.uId, TextOf(info)});
    return true;
}

void ToolTipWindow::UpdateText(const TOOLINFOW &info) {
    Tool *tool = FindTool(info);
    if (!tool)
        return;
    tool->text = TextOf(info);
    if (isVisible() && tool == &FTools[std::size_t(FActive)]) {
        FShown = tool->text;
        if (FShown.empty())
            hide();
        else
            FitText();
    }
}

// The tools are asked in order; the first with a text is shown.
void ToolTipWindow::PopUp() {
    const auto found = std::find_if(FTools.begin(), FTools.end(),
                                    [](const Tool &tool) { return !tool.text.empty(); });
    if (found == FTools.end())
        return;
    FActive = int(found - FTools.begin());
    FShown = found->text;
    FitText();
    QPoint at = QCursor::pos() + QPoint(0, kBelowPointer);
    if (const QScreen *screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
    show();
    raise();
}

uint32_t ToolTipWindow::TextFormat() const {
    return DT_SINGLELINE | DT_NOCLIP | ((FStyle & TTS_NOPREFIX) ? DT_NOPREFIX : 0);
}

void ToolTipWindow::FitText() {
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    TRect extent;
    WithContext(probe, [&](HDC dc) {
        DrawTextW(dc, FShown.c_str(), int(FShown.size()), &extent, TextFormat() | DT_CALCRECT);
    });
    resize(extent.Width() + 2 * kPaddingX + 2, extent.Height() + 2 * kPaddingY + 2);
    update();
}

void ToolTipWindow::paintEvent(QPaintEvent *) {
    QImage buffer(size(), QImage::Format_ARGB32_Premultiplied);
    WithContext(buffer, [&](HDC dc) {
        const HBRUSH frame = CreateSolidBrush(COLORREF(ColorToRGB(clInfoText)));
        const HBRUSH face = CreateSolidBrush(COLORREF(ColorToRGB(clInfoBk)));
        const TRect all = Rect(0, 0, width(), height());
        const TRect inside = Rect(1, 1, width() - 1, height() - 1);
        FillRect(dc, &all, frame);
        FillRect(dc, &inside, face);
        DeleteObject(frame);
        DeleteObject(face);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, COLORREF(ColorToRGB(clInfoText)));
        TRect text = Rect(1 + kPaddingX, 1 + kPaddingY, width() - 1, height() - 1);
        DrawTextW(dc, FShown.c_str(), int(FShown.size()), &text, TextFormat());
    });
    QPainter(this).drawImage(0, 0, buffer);
}

} // namespace platform
