#include "platform/audio/backends/AlsaBackend.h"
#include "tests/platform/audio/WaveOutFixture.h"

#include <algorithm>

namespace platform::test {
namespace {

TEST(AlsaBackendTest, ListsDefaultFirstAndPlaysOnTheNullDevice) {
    auto backend = std::make_shared<AlsaBackend>();
    SelectWaveBackend(backend);
    const std::vector<std::string> names = backend->DeviceNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "Default");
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
