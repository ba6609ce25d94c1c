#pragma once
// What the paint benchmarks share: the program's start-up, the main window made from its
// stored layout and shown offscreen, timing a control's repaint, and PNG captures.

#include "app/main/AppStartup.h"
#include "app/main/Form1.h"

#include "platform/rtl/Object.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace bench {

/// Delivers what is pending, posted paints included.
inline void Pump() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

/// The main window as the program shows it at start; end it with `CloseMainWindow`.
inline app::TForm1 *ShowMainWindow() {
    auto *form = platform::Create<app::TForm1>(nullptr);
    form->Show();
    Pump();
    return form;
}

/// Frees the main window and lets the loop deliver what its end posted.
inline void CloseMainWindow(app::TForm1 *form) {
    platform::Free(form);
    Pump();
}

/// Paints the window area of `control` now: its own window, or its part of its parent's.
inline void RepaintNow(platform::TControl &control) {
    if (auto *windowed = dynamic_cast<platform::TWinControl *>(&control)) {
        windowed->Widget()->repaint();
        return;
    }
    control.Parent()->Widget()->repaint(
        QRect(control.Left(), control.Top(), control.Width(), control.Height()));
}

/// Times repainting one control of a freshly shown main window, as a window paint does it.
inline void TimeRepaint(benchmark::State &state,
                        const std::function<platform::TControl *(app::TForm1 &)> &pick) {
    app::TForm1 *form = ShowMainWindow();
    platform::TControl *control = pick(*form);
    for (auto _ : state)
        RepaintNow(*control);
    CloseMainWindow(form);
}

/// Writes what the window shows of `control` to a PNG.
inline void SaveControl(app::TForm1 &form, platform::TControl &control,
                        const std::filesystem::path &file) {
    control.Invalidate();
    Pump();
    const QPoint at = control.Parent()->Widget()->mapTo(form.Widget(), QPoint(0, 0));
    form.Widget()
        ->grab(QRect(at.x() + control.Left(), at.y() + control.Top(), control.Width(),
                     control.Height()))
        .toImage()
        .save(QString::fromStdString(file.string()));
}

/// The main of a paint benchmark: offscreen start-up of the whole program without sound,
/// `capture` with the folder named by the first argument (default `folder`), the benchmarks,
/// shutdown.
inline int RunPaintBenchmarks(int argc, char **argv, const char *folder,
                              const std::function<void(const std::filesystem::path &)> &capture) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SV_AUDIO", "null", 0);
    platform::GuiEventLoop loop(argc, argv);
    app::AddProgramStartupSteps();
    platform::RunStartup();
    std::filesystem::path dir = folder;
    if (argc > 1 && std::string(argv[1]).rfind("--", 0) != 0)
        dir = argv[1];
    std::filesystem::create_directories(dir);
    capture(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::RunShutdown();
    return 0;
}

} // namespace bench
