// The program's entry when making the main window fails, and where the drawing layer's two
// sessions sit in the program's start-up and exit order.
#include "app/main/ProgramEntry.h"
// Before the application object: its rank of the same name would shadow it.
#include "platform/startup/Startup.h"

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/controls/Form.h"
#include "platform/resources/Resources.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/ClassBuilder.h"

#include <algorithm>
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

TEST(DrawingSessionOrder, TheLayersSessionOpensFirstAndTheColourSessionAfterTheFramework) {
    const std::vector<std::string> order = platform::StartupOrder();
    auto at = [&](const char *name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    // Exit runs the same list backwards: the colours' session closes before the layer's.
    EXPECT_LT(at("drawing session"), at("framework"));
    EXPECT_EQ(at("framework") + 1, at("named colours"));
    EXPECT_LT(at("named colours"), at("application windows"));
    EXPECT_LT(at("application windows"), std::ptrdiff_t(order.size()));
}

} // namespace
