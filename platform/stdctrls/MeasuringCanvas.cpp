#include "platform/stdctrls/MeasuringCanvas.h"

#include "platform/gdi/ContextCalls.h"

namespace platform {

TMeasuringCanvas::TMeasuringCanvas(TFont *font) {
    SetFont(font);
    SetHandle(CreateCompatibleDC(nullptr));
}

TMeasuringCanvas::~TMeasuringCanvas() {
    DeleteDC(Handle());
}

} // namespace platform
