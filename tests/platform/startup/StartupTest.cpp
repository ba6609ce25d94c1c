#include "platform/startup/Startup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

TEST(Startup, RunsInRankOrderAndShutsDownInReverse) {
    using platform::StartupRank;
    g_events.clear();
    // The test main already ran its own steps; this adds a fresh sequence.
    platform::RunShutdown();
    platform::AddStartupStep({StartupRank::PrimitiveBinders, "binders",
                              [] { g_events.push_back("+binders"); },
                              [] { g_events.push_back("-binders"); }});
    platform::AddStartupStep({StartupRank::OptionalLibraries, "libraries",
                              [] { g_events.push_back("+libraries"); },
                              [] { g_events.push_back("-libraries"); }});
    platform::AddStartupStep(
        {StartupRank::OptionalLibraries, "second", nullptr, [] { g_events.push_back("-second"); }});
    EXPECT_EQ(platform::StartupOrder(),
              (std::vector<std::string>{"libraries", "second", "binders"}));
    platform::RunStartup();
    platform::RunShutdown();
    EXPECT_EQ(g_events, (std::vector<std::string>{"+libraries", "+binders", "-binders", "-second",
                                                  "-libraries"}));
}

} // namespace
