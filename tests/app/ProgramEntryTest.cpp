// The program's entry when making the main window fails, and what the places of the drawing
// layer's two sessions in the program's start-up and exit order give.
#include "app/main/ProgramEntry.h"
// Before the application object: its rank of the same name would shadow it.
#include "platform/startup/Startup.h"

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/controls/Form.h"
#include "platform/resources/Resources.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"

#include "app/main/AppStartup.h"
#include "graphics/colors/ColorSession.h"
#include "platform/gdiplus/Gdiplus.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace entrytest {

/// A component whose making fails with something that is no platform exception.
class TForeignFailure : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TForeignFailure(platform::TComponent *owner) : TComponent(owner) { throw 42; }
};

PLATFORM_DESCRIBE(TForeignFailure, )

} // namespace entrytest

namespace {

class ProgramEntryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::RegisterClass(entrytest::TForeignFailure::StaticClass());
    }
    // The main window's real layout back, as the program's start-up registered it.
    void TearDown() override {
        platform::TResourceStream layout(platform::HInstance, "TForm1", platform::RT_RCDATA);
        platform::RegisterFormLayout(
            "TForm1", std::string_view(reinterpret_cast<const char *>(layout.Memory()),
                                       static_cast<size_t>(layout.Size())));
        UiTest::TearDown();
    }
};

TEST_F(ProgramEntryTest, AFailureMakingTheMainWindowIsShownUnderTheTitleAndTheProgramEndsWithZero) {
    struct Case {
        const char *layout;
        std::string shown; // caption|text of the box
    };
    const Case cases[] = {
        {"object Form1: TForm1\n  NoSuchSetting = 1\nend\n",
         "Sonvexa|Error reading Form1.NoSuchSetting at line 2: Property NoSuchSetting does not "
         "exist."},
        // Anything else still reaches the user, as an error without a message.
        {"object Form1: TForm1\n  object boom: TForeignFailure\n  end\nend\n", "Sonvexa|"},
    };
    for (const Case &c : cases) {
        platform::RegisterFormLayout("TForm1", c.layout);
        Shown.clear();
        EXPECT_EQ(0, app::RunProgram());
        EXPECT_EQ(std::vector<std::string>{c.shown}, Shown);
    }
    EXPECT_EQ("Sonvexa", platform::Application->Title());
}

// What the ranks of the drawing layer's two sessions are for, seen through a whole start-up and
// exit of the program's steps (in a child: the test program's own sequence has run). A step
// after the first framework unit finds the drawing calls served by the layer's session alone,
// the colours' not yet open; at exit the colours' session closes while the layer's still serves
// them, and they end only with it.
std::string gSessionsSeen;

bool DrawingCallsServed() {
    platform::GpBrush *brush = nullptr;
    const bool served = platform::GdipCreateSolidFill(0, &brush) == platform::Ok;
    if (brush)
        platform::GdipDeleteBrush(brush);
    return served;
}

void SeeSessions(const char *when) {
    gSessionsSeen += std::string(when) + ": drawing " +
                     (DrawingCallsServed() ? "served" : "refused") + ", colours " +
                     (graphics::ColorSessionStarted() ? "open" : "closed") + "; ";
}

TEST(DrawingSessions, TheLayersSessionServesTheFrameworkAloneAndClosesLast) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::RunShutdown();
            app::AddProgramStartupSteps();
            // Added after the program's own steps of its rank: starts after the first framework
            // unit, so it stops right after the steps ranked above it.
            platform::AddStartupStep({platform::StartupRank::FrameworkCore, "observer",
                                      [] { SeeSessions("framework core up"); },
                                      [] { SeeSessions("framework core going"); }});
            platform::RunStartup();
            platform::RunShutdown();
            SeeSessions("exit");
            std::fprintf(stderr, "%s\n", gSessionsSeen.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0),
        "framework core up: drawing served, colours closed; "
        "framework core going: drawing served, colours closed; "
        "exit: drawing refused, colours closed;");
}

} // namespace
