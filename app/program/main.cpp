// Program entry: runs the start-up sequence, then the main window, then shutdown.
#include "platform/startup/Startup.h"

#include <cstdio>

int main() {
    platform::RunStartup();
    std::puts("Sonvexa: the main window is not built yet.");
    platform::RunShutdown();
    return 0;
}
