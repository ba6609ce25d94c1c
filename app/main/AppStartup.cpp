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

namespace app {

namespace {

// The stored layout embedded under the name of the form class that reads it, read from the
// resources only while a form is made: the main form's is about 240 KB of text.
void RegisterLayout(const std::string &className) {
    platform::RegisterFormLayout(className, [className] {
        platform::TResourceStream layout(platform::HInstance, className, platform::RT_RCDATA);
        return std::string(reinterpret_cast<const char *>(layout.Memory()),
                           static_cast<size_t>(layout.Size()));
    });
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
    platform::AddStartupStep({platform::StartupRank::ApplicationWindows, "application windows",
                              &StartApplication, &StopApplication});
}

} // namespace app
