// Shared main of every test program: the same start-up and shutdown sequence as the program.
#include "tests/support/TestStartup.h"
#include "tests/support/Watchdog.h"

#include "platform/startup/Startup.h"
#include "platform/ui/EventLoopApplication.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // Tests draw offscreen and play on no sound card unless a test picks an output itself;
    // set here, as ctest's environment list keeps only its first entry for discovered tests.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SV_AUDIO", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    // Below ctest's own limit, so a hung test names itself.
    InstallTestWatchdog(std::chrono::seconds(240));
    platform::GuiEventLoop app(argc, argv);
    // A modal box would wait for a click that never comes; the message goes to the log.
    platform::Application->SetExceptionPresenter(
        [](const std::string &text, const std::string &caption) {
            std::fprintf(stderr, "ShowException [%s]: %s\n", caption.c_str(), text.c_str());
        });
    AddTestStartupSteps();
    platform::RunStartup();
    const int result = RUN_ALL_TESTS();
    platform::RunShutdown();
    return result;
}
