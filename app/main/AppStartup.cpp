#include "app/main/AppStartup.h"

#include "app/devices/DeviceListDialog.h"
#include "audio/AudioStartup.h"
#include "audio/devices/AudioOutDevice.h"
#include "controls/ControlsStartup.h"
#include "graphics/GraphicsStartup.h"
#include "platform/controls/ControlStartup.h"
#include "platform/controls/Form.h"
#include "platform/gdi/GdiStartup.h"
#include "platform/resources/Resources.h"
#include "platform/startup/Startup.h"
#include "platform/stdctrls/StdCtrlsStartup.h"

#include <string>
#include <string_view>

namespace app {

namespace {

// The stored layout embedded under the name of the form class that reads it.
void RegisterLayout(const std::string &className) {
    platform::TResourceStream layout(platform::HInstance, className, platform::RT_RCDATA);
    platform::RegisterFormLayout(className,
                                 std::string_view(reinterpret_cast<const char *>(layout.Memory()),
                                                  static_cast<size_t>(layout.Size())));
}

void StartApplication() {
    RegisterLayout("TForm1");
    RegisterLayout("TDeviceListDialog");
    audio::TALAudioOutDevice::SetChooserRunner(&RunDeviceListDialog);
}

void StopApplication() {
    audio::TALAudioOutDevice::SetChooserRunner(nullptr);
}

} // namespace

void AddProgramStartupSteps() {
    graphics::AddGraphicsStartupSteps();
    platform::AddGdiStartupSteps();
    platform::AddControlStartupSteps();
    platform::AddStdCtrlsStartupSteps();
    controls::AddControlsStartupSteps();
    audio::AddAudioStartupSteps();
    platform::AddStartupStep({platform::StartupRank::Application, "application windows",
                              &StartApplication, &StopApplication});
}

} // namespace app
