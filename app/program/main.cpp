// Program entry: runs the start-up sequence, then the main window, then shutdown.
#include "audio/AudioStartup.h"
#include "graphics/GraphicsStartup.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <cstdio>

int main(int argc, char **argv) {
    // The event loop exists before start-up: units make message targets and timers there.
    // Until there are windows, it needs no window system.
    platform::CoreEventLoop loop(argc, argv);
    // Each library adds its own steps; the ranks put them in the fixed start-up order.
    graphics::AddGraphicsStartupSteps();
    audio::AddAudioStartupSteps();
    platform::RunStartup();
    std::puts("Sonvexa: the main window is not built yet.");
    platform::RunShutdown();
    return 0;
}
