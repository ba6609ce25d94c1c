// Shared main of every test program: the same start-up and shutdown sequence as the program.
#include "tests/support/TestStartup.h"

#include "platform/startup/Startup.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    AddTestStartupSteps();
    platform::RunStartup();
    const int result = RUN_ALL_TESTS();
    platform::RunShutdown();
    return result;
}
