#include "audio/devices/AudioOutDevice.h"

#include "platform/audio/backends/CaptureBackend.h"
#include "tests/audio/output/OutputEvents.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>
#include <memory>

namespace audio {
namespace {

using platform::CaptureBackend;
using platform::WaveCall;

using OutputPtr = Owned<TALAudioOut>;

class AudioOutDeviceTest : public testing::Test {
protected:
    void Devices(std::vector<std::string> names) {
        backend = std::make_shared<CaptureBackend>(platform::CaptureOptions{"", names, true});
        platform::SelectWaveBackend(backend);
    }
    void TearDown() override { platform::SelectWaveBackend(nullptr); }

    size_t CapsQueries() const {
        size_t count = 0;
        for (const platform::WaveEvent &event : backend->Events())
            count += event.call == WaveCall::Caps;
        return count;
    }

    std::shared_ptr<CaptureBackend> backend;
    OutputEvents events;
    OutputPtr out{platform::Create<TALAudioOut>(nullptr)};
    TALAudioOutDevice &device = *out->Device();
    const std::vector<std::string> &warnings = events.warnings;

    void SetUp() override { events.Watch(*out); }
};

TEST_F(AudioOutDeviceTest, NamesTurnIntoDeviceNumbers) {
    Devices({"Speakers", "Headphones", "USB"});
    struct Case {
        const char *name;
        std::vector<const char *> alternatives;
        uint32_t id;
    };
    const Case cases[] = {
        {"Default", {}, 0xFFFFFFFF},
        {"dEfAuLt", {"USB"}, 0xFFFFFFFF},
        {"Headphones", {}, 1},
        {"headphones", {}, 0xFFFFFFFF}, // product names match with case
        {"X", {"Y", "USB"}, 2},
        {"X", {"Y", "DEFAULT", "USB"}, 0xFFFFFFFF},
        {"X", {}, 0xFFFFFFFF},
    };
    for (const Case &c : cases) {
        device.SetDeviceName(c.name);
        while (device.AlternativeDevices()->Count() > 0)
            delete device.AlternativeDevices()->Items(0);
        for (const char *alternative : c.alternatives)
            device.AlternativeDevices()->Add()->SetDeviceName(alternative);
        EXPECT_EQ(device.GetDeviceID(), c.id) << c.name;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioOutDeviceTest, TheDefaultOutputNeedsNoDeviceQuery) {
    Devices({"Speakers"});
    device.SetDeviceName("DEFAULT");
    EXPECT_EQ(device.GetDeviceID(), 0xFFFFFFFFu);
    EXPECT_EQ(CapsQueries(), 0u);
}

TEST_F(AudioOutDeviceTest, AFailingQueryWarnsAndGivesDeviceZero) {
    Devices({"Speakers", "USB"});
    device.SetDeviceName("USB");
    backend->FailNext(WaveCall::Caps, platform::MMSYSERR_NODRIVER);
    EXPECT_EQ(device.GetDeviceID(), 0u);
    EXPECT_EQ(warnings, std::vector<std::string>{"Can't get device capabilities. 6"});

    backend->FailNext(WaveCall::Caps, platform::MMSYSERR_NOMEM);
    std::vector<std::string> names;
    device.GetDeviceList(names);
    EXPECT_TRUE(names.empty());
    device.GetDeviceList(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Speakers", "USB"}));
}

TEST_F(AudioOutDeviceTest, NewAlternativesTakeTheLeastUsedDeviceName) {
    Devices({"A", "", "B"});
    std::vector<std::string> added;
    for (int i = 0; i < 3; ++i)
        added.push_back(device.AlternativeDevices()->Add()->DeviceName());
    EXPECT_EQ(added, (std::vector<std::string>{"A", "B", "A"}));

    Devices({});
    OutputPtr empty(platform::Create<TALAudioOut>(nullptr));
    EXPECT_EQ(empty->Device()->AlternativeDevices()->Add()->DeviceName(), "Default");
}

TEST_F(AudioOutDeviceTest, TheChooserListsTheDevicesAndStoresTheChoice) {
    Devices({"Speakers", "USB"});
    std::vector<std::string> listed;
    int pick = 3;
    bool confirm = true;
    TALAudioOutDevice::SetChooserRunner([&](TLPDeviceListForm &form) {
        listed = form.Items;
        EXPECT_EQ(form.GetSelection(), "Default");
        form.ItemIndex = pick;
        form.CloseWith(confirm ? TLPDeviceListForm::TModalResult::mrOk
                               : TLPDeviceListForm::TModalResult::mrCancel);
    });
    EXPECT_TRUE(device.ShowDeviceSelctDialog());
    EXPECT_EQ(listed, (std::vector<std::string>{"None", "Default", "Speakers", "USB"}));
    EXPECT_EQ(device.DeviceName(), "USB");

    pick = 0;
    confirm = false;
    device.SetDeviceName("Default");
    EXPECT_FALSE(device.ShowDeviceSelctDialog());
    EXPECT_EQ(device.DeviceName(), "Default");
    confirm = true;
    EXPECT_TRUE(device.ShowDeviceSelctDialog());
    EXPECT_EQ(device.DeviceName(), "None");
    EXPECT_EQ(device.GetDeviceID(), 0xFFFFFFFFu);
    TALAudioOutDevice::SetChooserRunner(nullptr);
}

} // namespace
} // namespace audio
