#include "app/main/AppStartup.h"

#include "audio/AudioStartup.h"
#include "graphics/GraphicsStartup.h"
#include "platform/controls/Form.h"
#include "platform/gdi/GdiStartup.h"
#include "platform/resources/Resources.h"
#include "platform/startup/Startup.h"
#include "platform/stdctrls/StdCtrlsStartup.h"

#include <string_view>

namespace app {

namespace {

void RegisterMainWindowLayout() {
    platform::TResourceStream layout(platform::HInstance, "TForm1", platform::RT_RCDATA);
    platform::RegisterFormLayout("TForm1",
                                 std::string_view(reinterpret_cast<const char *>(layout.Memory()),
                                                  static_cast<size_t>(layout.Size())));
}

} // namespace

void AddProgramStartupSteps() {
    graphics::AddGraphicsStartupSteps();
    platform::AddGdiStartupSteps();
    platform::AddStdCtrlsStartupSteps();
    audio::AddAudioStartupSteps();
    platform::AddStartupStep({platform::StartupRank::Application, "main window layout",
                              &RegisterMainWindowLayout, nullptr});
}

} // namespace app
