#include "platform/audio/backends/AlsaBackend.h"
#include "tests/platform/audio/WaveOutFixture.h"

#include <algorithm>
#include <strings.h>

namespace platform::test {
namespace {

// ALSA's own "default" is the mapper's; a PCM that only records is no output; no two listed
// names read alike, also in a chooser that shows a name's first 31 characters and picks a
// name ignoring case.
TEST(AlsaBackendTest, DevicesArePlayingPcmsByNameEachListedOnce) {
    const std::vector<PcmHint> hints = {
        {"default", ""},
        {"null", ""},
        {"pulse", ""},
        {"sysdefault:CARD=PCH", "Output"},
        {"dsnoop:CARD=PCH,DEV=0", "Input"},
        {"hw:CARD=PCH,DEV=0", ""},
        {"Pulse", ""},
        {"DEFAULT", "Output"},
        {"surround51:CARD=Audio_Device_Pro,DEV=0", "Output"},
        {"surround51:CARD=Audio_Device_Pro,DEV=1", "Output"},
    };
    EXPECT_EQ(PlaybackDevices(hints),
              (std::vector<std::string>{"null", "pulse", "sysdefault:CARD=PCH", "hw:CARD=PCH,DEV=0",
                                        "surround51:CARD=Audio_Device_Pro,DEV=0"}));
    EXPECT_EQ(PlaybackDevices({}), std::vector<std::string>{});
}

TEST(AlsaBackendTest, ListsThePcmsByTheirNamesAndPlaysOnTheNullDevice) {
    auto backend = std::make_shared<AlsaBackend>();
    SelectWaveBackend(backend);
    const std::vector<std::string> names = backend->DeviceNames();
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string &name) {
        return strcasecmp(name.c_str(), "default") == 0;
    }));
    const auto null = std::find(names.begin(), names.end(), "null");
    ASSERT_NE(null, names.end());

    Messages messages;
    const std::vector<uint8_t> format = ExtensibleFormat(2, 44100, 16);
    HWAVEOUT handle = 0;
    ASSERT_EQ(waveOutOpen(&handle, static_cast<uint32_t>(null - names.begin()), AsFormat(format),
                          &Messages::Proc, reinterpret_cast<uintptr_t>(&messages),
                          CALLBACK_FUNCTION | WAVE_ALLOWSYNC | WAVE_MAPPED),
              MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutPause(handle), MMSYSERR_NOERROR);
    Block first(1024, 1), second(1024, 2);
    for (Block *block : {&first, &second}) {
        ASSERT_EQ(waveOutPrepareHeader(handle, &block->header, sizeof(WAVEHDR)), 0u);
        ASSERT_EQ(waveOutWrite(handle, &block->header, sizeof(WAVEHDR)), 0u);
    }
    EXPECT_EQ(waveOutRestart(handle), MMSYSERR_NOERROR);
    ASSERT_TRUE(WaitFor([&] { return messages.Count(WOM_DONE) == 2; }));
    EXPECT_EQ(waveOutReset(handle), MMSYSERR_NOERROR);
    for (Block *block : {&first, &second})
        EXPECT_EQ(waveOutUnprepareHeader(handle, &block->header, sizeof(WAVEHDR)), 0u);
    EXPECT_EQ(waveOutClose(handle), MMSYSERR_NOERROR);
    EXPECT_EQ(messages.Count(WOM_CLOSE), 1u);
    SelectWaveBackend(nullptr);
}

TEST(AlsaBackendTest, SettingNamesTheBackendAndABadOneListsTheKnownNames) {
    struct Case {
        const char *setting;
        std::string name;
        bool bad;
    };
    const Case cases[] = {
        {nullptr, "alsa", false}, {"alsa", "alsa", false},
        {"null", "null", false},  {"wav:/tmp/x.wav", "wav:/tmp/x.wav", false},
        {"bogus", "null", true},  {"wav:", "null", true},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        const std::shared_ptr<WaveBackend> backend = WaveBackendFromSetting(c.setting);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(backend->Name(), c.name) << (c.setting ? c.setting : "unset");
        EXPECT_EQ(dynamic_cast<AlsaBackend *>(backend.get()) != nullptr, c.name == "alsa");
        EXPECT_EQ(told.empty(), !c.bad) << told;
        if (c.bad) {
            EXPECT_NE(told.find("(alsa, wav:PATH, null)"), std::string::npos) << told;
        }
    }
}

} // namespace
} // namespace platform::test
