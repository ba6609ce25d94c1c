// Program entry: runs the start-up sequence, then the main window, then shutdown.
#include "app/main/AppStartup.h"
#include "app/main/ProgramEntry.h"
#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

int main(int argc, char **argv) {
    // The event loop exists before start-up: units make message targets and timers there.
    platform::GuiEventLoop loop(argc, argv);
    app::AddProgramStartupSteps();
    platform::RunStartup();
    const int status = app::RunProgram();
    platform::RunShutdown();
    return status;
}
