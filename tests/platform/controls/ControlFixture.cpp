#include "tests/platform/controls/ControlFixture.h"

#include "platform/controls/Hint.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"
#include "platform/ui/PaintMessages.h"
#include "platform/ui/WindowMessages.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <map>

namespace controltest {

std::vector<std::string> g_log;

namespace {

const std::map<UINT, std::string> kNames = {
    {WM_ERASEBKGND, "ERASE"},       {WM_PAINT, "PAINT"},         {CM_MOUSEENTER, "ENTER_MOUSE"},
    {CM_MOUSELEAVE, "LEAVE_MOUSE"}, {CM_ENTER, "ENTER"},         {CM_EXIT, "EXIT"},
    {WM_SETFOCUS, "SETFOCUS"},      {WM_KILLFOCUS, "KILLFOCUS"}, {CM_SHOWINGCHANGED, "SHOWING"},
    {WM_CANCELMODE, "CANCELMODE"},  {WM_SIZE, "SIZE"},           {WM_DESTROY, "DESTROY"},
    {CM_DIALOGKEY, "DIALOGKEY"},
};

void Log(const TComponent *control, const std::string &what) {
    g_log.push_back(control->Name() + ":" + what);
}

void LogMessage(const TControl *control, const TMessage &message) {
    const auto found = kNames.find(message.Msg);
    if (found == kNames.end())
        return;
    std::string line = found->second;
    if (message.Msg == CM_SHOWINGCHANGED)
        line += control->Showing() ? " on" : " off";
    Log(control, line);
}

void FillCanvas(TCanvas *canvas, TColor color, int width, int height) {
    canvas->Brush()->SetColor(color);
    canvas->FillRect(Rect(0, 0, width, height));
}

} // namespace

void TLogControl::WndProc(TMessage &message) {
    LogMessage(this, message);
    if (message.Msg == WM_GETDLGCODE) {
        message.Result = DialogCode;
        return;
    }
    if (message.Msg == CM_HINTSHOW)
        reinterpret_cast<THintInfo *>(message.LParam)->HintStr += HintSuffix;
    inherited::WndProc(message);
}

void TLogControl::Paint() {
    FillCanvas(Canvas(), Fill, Width(), Height());
}

void TLogControl::KeyDown(uint16_t &key, TShiftState shift) {
    Log(this, "KEYDOWN " + std::to_string(key) + (shift.Contains(ssShift) ? " shift" : ""));
    inherited::KeyDown(key, shift);
}

void TLogControl::KeyPress(char16_t &key) {
    Log(this, "CHAR " + std::to_string(int(key)));
    inherited::KeyPress(key);
}

void TLogControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Log(this, "DOWN " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y) +
                  (shift.Contains(ssShift) ? " shift" : ""));
    inherited::MouseDown(button, shift, x, y);
}

void TLogControl::MouseMove(TShiftState shift, int x, int y) {
    Log(this, "MOVE " + std::to_string(x) + "," + std::to_string(y) +
                  (shift.Contains(ssLeft) ? " left" : ""));
    inherited::MouseMove(shift, x, y);
}

void TLogControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Log(this, "UP " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
    inherited::MouseUp(button, shift, x, y);
}

bool TLogControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
    Log(this, "WHEEL " + std::to_string(wheelDelta));
    return inherited::DoMouseWheel(shift, wheelDelta, mousePos);
}

void TSeeThroughControl::WndProc(TMessage &message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        message.Result = 1; // the parent's paint is the background
        return;
    case WM_PAINT:
        PaintParentBackground(reinterpret_cast<HDC>(message.WParam));
        break;
    default:
        break;
    }
    inherited::WndProc(message);
}

void TSeeThroughControl::Paint() {
    FillCanvas(Canvas(), Fill, 4, 4);
}

void TLogGraphic::WndProc(TMessage &message) {
    LogMessage(this, message);
    inherited::WndProc(message);
}

void TLogGraphic::Paint() {
    FillCanvas(Canvas(), Fill, Width(), Height());
}

PLATFORM_DESCRIBE(TLogControl, )
PLATFORM_DESCRIBE(TSeeThroughControl, )
PLATFORM_DESCRIBE(TLogGraphic, )
PLATFORM_DESCRIBE(TLogForm, )

void ControlTest::SetUp() {
    UiTest::SetUp();
    g_log.clear();
    form = Create<TLogForm>(nullptr);
    form->SetName("form");
    form->SetBounds(100, 100, 200, 150);
    form->SetColor(clWhite);
}

void ControlTest::TearDown() {
    Free(form);
    Pump();
    UiTest::TearDown();
}

void ControlTest::ShowForm() {
    form->Show();
    Pump();
}

void ControlTest::Pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage ControlTest::Grab() const {
    return form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<std::string> ControlTest::Take(const std::vector<std::string> &parts) {
    std::vector<std::string> taken;
    for (const std::string &line : g_log)
        for (const std::string &prefix : parts)
            if (line.find(prefix) != std::string::npos) {
                taken.push_back(line);
                break;
            }
    g_log.clear();
    return taken;
}

} // namespace controltest
