// libFuzzer target for stored layouts of the controls: a form whose text creates tab pagers,
// pages, gauges, track bars, spinners and labels either loads or raises the reader's own
// errors; what loads is painted once offscreen, each window through its back buffer at its
// stored size, as a shown window paints. Nothing crashes, overflows, leaks or allocates what a
// stored value only claims, and painting raises nothing but the platform's own errors.
#include "controls/ControlsStartup.h"
#include "graphics/GraphicsStartup.h"

#include "platform/controls/Form.h"
#include "platform/gdi/GdiStartup.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Reader.h"
#include "platform/startup/Startup.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventLoopApplication.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <cstdio>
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
    // A paint that fails shows a message box in the program; here only the platform's own
    // errors may, anything else (a length or allocation error) is a fault.
    Application->SetOnException([](const std::exception &error) {
        if (dynamic_cast<const Exception *>(&error) == nullptr) {
            std::fprintf(stderr, "painting raised: %s\n", error.what());
            std::abort();
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    TForm *form = Create<TForm>(nullptr);
    try {
        LoadForm(*form, text);
        // What the window shows of its top-left, painted by Qt's composition of the windows,
        // each of which paints its back buffer.
        form->HandleNeeded();
        QImage picture(320, 240, QImage::Format_ARGB32_Premultiplied);
        form->Widget()->render(&picture, QPoint(), QRegion(picture.rect()));
    } catch (const Exception &) {
    }
    Free(form);
    Application->ProcessMessages();
    return 0;
}
