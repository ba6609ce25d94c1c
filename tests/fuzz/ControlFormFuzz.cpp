// libFuzzer target for stored layouts of the controls: a form whose text creates tab pagers,
// pages, gauges, track bars, spinners and labels either loads or raises the reader's own
// errors; what loads is painted once offscreen. Nothing crashes, overflows, leaks or allocates
// what a stored value only claims.
#include "controls/ControlsStartup.h"
#include "graphics/GraphicsStartup.h"

#include "platform/controls/Form.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/ContextCalls.h"
#include "platform/gdi/GdiStartup.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/startup/Startup.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventLoopApplication.h"
#include "platform/ui/PaintMessages.h"
#include "tests/support/PaintTree.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace platform;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static GuiEventLoop app(*argc, *argv);
    AddGdiStartupSteps();
    graphics::AddGraphicsStartupSteps();
    controls::AddControlsStartupSteps();
    RunStartup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TForm *form = Create<TForm>(nullptr);
    try {
        LoadForm(*form, text);
        // What a window shows: a picture of the client area's top-left, whatever its size.
        TBitmap *bitmap = Create<TBitmap>();
        bitmap->SetSize(320, 240);
        testsupport::PaintTree(*form, bitmap->Canvas()->Handle(), Point(0, 0));
        Free(bitmap);
    } catch (const Exception &) {
    }
    Free(form);
    Application->ProcessMessages();
    return 0;
}
