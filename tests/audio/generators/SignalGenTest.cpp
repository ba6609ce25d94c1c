#include "audio/generators/SignalGen.h"

#include "audio/samples/SampleKernels.h"
#include "audio/signal/SignalOperations.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"
#include "platform/ui/Application.h"
#include "tests/support/SampleMeasures.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace audio;
using framework::OperationAs;
using framework::OperationRef;

namespace {

/// A sink that keeps every block and start-wave it receives (blocks may come from a clock
/// thread: count them there, look at them once the generator stopped).
struct Recorder : platform::TObject {
    framework::TOWNotifyResult On(framework::TOWBasicPin *, const platform::TGUID *,
                                  const OperationRef &op, framework::TOWNotifyState) {
        if (const auto *start = OperationAs<TOWStartWaveOperation>(op)) {
            formats.push_back(start->WaveFormat);
            paused.push_back(start->Paused);
        } else if (const auto *block = OperationAs<TOWSuppliedBufferOperation>(op)) {
            blocks.emplace_back(dynamic_cast<TALAudioBuffer *>(block->Buffer->GetInstance()));
            ++blockCount;
        }
        return 0;
    }
    std::vector<TALWaveFormatExtensible> formats;
    std::vector<bool> paused;
    std::vector<Ref<TALAudioBuffer>> blocks;
    std::atomic<size_t> blockCount{0};
};

/// The signal generator with its clock in view.
class TProbeGen : public TALSignalGen {
public:
    using TALSignalGen::TALSignalGen;
    int64_t ClockInterval() {
        framework::LockSection hold = FLock->ReadLock();
        return FClockGen ? FClockGen->Interval() : 0;
    }
};

/// Channel c of a 16-bit block.
std::vector<int16_t> Channel(TALAudioBuffer &block, uint32_t c = 0) {
    std::vector<int16_t> samples(block.GetSize());
    for (uint32_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(block.GetSample(i, c));
    return samples;
}

/// A generator made at run time and stopped again, set to the program's format and tone, paced
/// by Pump, linked to a recording sink.
class SignalGen : public testing::Test {
protected:
    SignalGen() {
        gen = platform::Create<TProbeGen>(owner.get());
        gen->Stop();
        gen->AudioFormat()->SetSampleRate(44100);
        gen->SetAmplitude(10000);
        gen->SetFrequency(528);
        gen->SetClockSource(framework::csExternal);
        sink = platform::Create<TALOWAudioSinkPin>(peers.get(), nullptr,
                                                   TSLOperationEvent(&rec, &Recorder::On));
        EXPECT_TRUE(gen->OutputPin()->Connect(sink));
    }
    ~SignalGen() override {
        platform::Free(gen);
        platform::Free(sink);
    }

    /// Pumps n blocks and returns channel 0 of them joined.
    std::vector<int16_t> Run(int n) {
        std::vector<int16_t> joined;
        for (int i = 0; i < n; ++i) {
            gen->Pump();
            const std::vector<int16_t> block = Channel(*rec.blocks.back());
            joined.insert(joined.end(), block.begin(), block.end());
        }
        return joined;
    }

    Watchdog dog{std::chrono::seconds(30), "signal generator"};
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> owner{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> peers{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    Recorder rec;
    TProbeGen *gen = nullptr;
    TALOWAudioSinkPin *sink = nullptr;
};

TEST_F(SignalGen, ConstructionValuesAndClamps) {
    TALSignalGen *fresh = platform::Create<TALSignalGen>(nullptr);
    EXPECT_EQ(fresh->Frequency(), 500.0);
    EXPECT_EQ(fresh->Amplitude(), 20000);
    EXPECT_EQ(fresh->Phase(), 0.0f);
    EXPECT_EQ(fresh->Asymmetry(), 0.0);
    EXPECT_EQ(fresh->SignalType(), atTone);
    EXPECT_EQ(fresh->AudioFormat()->GetSampleRate(), 11025u);
    platform::Free(fresh);

    gen->SetFrequency(-5);
    EXPECT_EQ(gen->Frequency(), 0.0);
    gen->SetFrequency(NAN);
    EXPECT_EQ(gen->Frequency(), 0.0);
    gen->SetAmplitude(40000);
    EXPECT_EQ(gen->Amplitude(), 32767);
    gen->SetAmplitude(-1);
    EXPECT_EQ(gen->Amplitude(), 0);
    gen->SetAsymmetry(4.0);
    EXPECT_EQ(gen->Asymmetry(), 3.141592621);
    gen->SetAsymmetry(-4.0);
    EXPECT_EQ(gen->Asymmetry(), -3.141592621);
}

TEST_F(SignalGen, StartAnnouncesTheFormatAndBlocksCarryIt) {
    gen->Start();
    ASSERT_EQ(rec.formats.size(), 1u);
    const TALWaveFormatExtensible &format = rec.formats[0];
    EXPECT_EQ(format.Format.nSamplesPerSec, 44100u);
    EXPECT_EQ(format.Format.nChannels, 2);
    EXPECT_EQ(format.Format.wBitsPerSample, 16);
    EXPECT_EQ(format.dwChannelMask, 3u);
    EXPECT_FALSE(rec.paused[0]);

    Run(3);
    ASSERT_EQ(rec.blocks.size(), 3u);
    for (const Ref<TALAudioBuffer> &block : rec.blocks) {
        EXPECT_EQ(block->GetSize(), 1024u);
        EXPECT_EQ(block->GetChannels(), 2u);
        EXPECT_EQ(block->GetBitsPerSample(), 16u);
        EXPECT_EQ(block->GetSampleRate(), 44100u);
        EXPECT_EQ(block->GetChannelMask(), 3u);
        EXPECT_EQ(Channel(*block, 0), Channel(*block, 1));
        EXPECT_FALSE(block->GetTimeStamp().GetTimeStampAvailable());
    }
}

// The phase is carried from block to block: four blocks are one cosine without a seam.
TEST_F(SignalGen, ToneIsOneCosineAcrossBlocks) {
    gen->Start();
    const std::vector<int16_t> tone = Run(4);
    const double r = static_cast<float>(528.0 / 44100);
    for (size_t i = 0; i < tone.size(); ++i)
        ASSERT_NEAR(tone[i], 10000 * std::cos(2 * M_PI * r * i), 2.0) << "sample " << i;
}

TEST_F(SignalGen, EachStartBeginsAtThePhase) {
    gen->Start();
    const std::vector<int16_t> first = Run(1);
    Run(2);
    gen->Stop();
    gen->Start();
    EXPECT_EQ(Run(1), first);

    gen->Stop();
    gen->SetPhase(static_cast<float>(M_PI / 2));
    gen->Start();
    const std::vector<int16_t> shifted = Run(1);
    EXPECT_NEAR(shifted[0], 0, 1);
    EXPECT_LT(shifted[10], 0) << "a cosine a quarter period on falls";
}

TEST_F(SignalGen, WaveformsHaveTheirLevelShapeAndFrequency) {
    struct Case {
        TALSignalType type;
        double crest;     // peak / rms
        double frequency; // a sawtooth period is one sample longer than the period
    };
    for (const Case &c :
         {Case{atTone, std::sqrt(2.0), 528}, Case{atTriangle, std::sqrt(3.0), 528},
          Case{atSquare, 1.0, 528}, Case{atSawToothUp, std::sqrt(3.0), 44100.0 / 85},
          Case{atSawToothDown, std::sqrt(3.0), 44100.0 / 85}}) {
        gen->Stop();
        gen->SetSignalType(c.type);
        gen->Start();
        const std::vector<int16_t> s = Run(8);
        EXPECT_NEAR(measure::Peak(s), 10000, 1) << c.type;
        EXPECT_NEAR(measure::CrestFactor(s), c.crest, 0.03) << c.type;
        EXPECT_NEAR(measure::Frequency(s, 44100), c.frequency, 6) << c.type;
        if (c.type >= atSawToothUp) {
            EXPECT_EQ(s[0], c.type == atSawToothUp ? -10000 : 10000) << c.type;
        }
    }
}

TEST_F(SignalGen, ChangesShowFromTheNextBlock) {
    gen->Start();
    Run(1);
    gen->SetAmplitude(5000);
    EXPECT_NEAR(measure::Peak(Run(1)), 5000, 1);
    gen->SetSignalType(atSquare);
    const std::vector<int16_t> square = Run(1);
    int between = 0;
    for (int16_t v : square)
        between += v != 5000 && v != -5000;
    EXPECT_LE(between, 2 * 2 * 13) << "only the jumps lie between the levels";
    gen->SetFrequency(2000);
    EXPECT_NEAR(measure::Frequency(Run(4), 44100), 2000, 30);
    gen->AudioFormat()->SetBufferSize(512);
    Run(1);
    EXPECT_EQ(rec.blocks.back()->GetSize(), 512u);
}

// Every channel of every frame carries the mono sample in the block's width.
TEST_F(SignalGen, ChannelsAndWidths) {
    gen->Start();
    const std::vector<int16_t> reference = Run(1);
    struct Case {
        uint32_t channels, bits;
    };
    for (const Case &c : {Case{1, 16}, Case{2, 8}, Case{3, 24}, Case{2, 32}}) {
        gen->Stop();
        gen->AudioFormat()->SetChannels(c.channels);
        gen->AudioFormat()->SetBits(c.bits);
        gen->AudioFormat()->SetChannelMask((1u << c.channels) - 1);
        gen->Start();
        Run(1);
        TALAudioBuffer &block = *rec.blocks.back();
        ASSERT_EQ(block.GetChannels(), c.channels);
        const uint32_t width = c.bits / 8;
        std::vector<uint8_t> expected(1024 * width);
        ConvertSamples(reinterpret_cast<const uint8_t *>(reference.data()), 16, 2, expected.data(),
                       c.bits, int32_t(width), 1024);
        if (c.bits == 16)
            std::memcpy(expected.data(), reference.data(), expected.size());
        const uint8_t *frames = block.Read();
        for (uint32_t i = 0; i < 1024; ++i)
            for (uint32_t ch = 0; ch < c.channels; ++ch)
                ASSERT_EQ(std::memcmp(frames + (i * c.channels + ch) * width,
                                      expected.data() + i * width, width),
                          0)
                    << c.channels << " x " << c.bits << " frame " << i << " channel " << ch;
    }
}

// No rate, no frequency, a frequency beyond half the rate or one too low for a sawtooth
// period: silent blocks, no fault.
TEST_F(SignalGen, DegenerateRatesAndFrequenciesGiveSilence) {
    struct Case {
        uint32_t rate;
        double frequency;
        TALSignalType type;
    };
    for (const Case &c : {Case{0, 528, atTone}, Case{0, 0, atSawToothUp}, Case{0, 528, atSquare},
                          Case{44100, 0, atSawToothDown}, Case{44100, 30000, atTone},
                          Case{44100, 30000, atTriangle}, Case{44100, 1e-6, atSawToothUp},
                          Case{44100, 100000, atSawToothUp}}) {
        gen->Stop();
        gen->AudioFormat()->SetSampleRate(c.rate);
        gen->SetFrequency(c.frequency);
        gen->SetSignalType(c.type);
        gen->Start();
        EXPECT_EQ(measure::Peak(Run(3)), 0)
            << c.rate << " Hz, " << c.frequency << " Hz, " << c.type;
    }
}

TEST_F(SignalGen, OwnClockPacesTheBlocksOnlyWithAPositiveInterval) {
    gen->SetClockSource(framework::csInternal);
    gen->AudioFormat()->SetSampleRate(0);
    gen->Start();
    EXPECT_EQ(gen->ClockInterval(), 0) << "no rate, no clock";
    gen->Stop();

    gen->AudioFormat()->SetSampleRate(44100);
    gen->Start();
    EXPECT_EQ(gen->ClockInterval(), 232200);
    EXPECT_TRUE(
        platform::Application->ProcessMessagesUntil([&] { return rec.blockCount >= 3; }, 5000));
    gen->Stop();
    EXPECT_EQ(gen->ClockInterval(), 0);
}

// Stops that meet blocks in progress on the clock thread neither hang nor leave a clock.
TEST_F(SignalGen, StartAndStopInARowWhileTheClockRuns) {
    gen->SetClockSource(framework::csInternal);
    gen->AudioFormat()->SetBufferSize(64); // a block every 1.5 ms
    for (int i = 0; i < 200; ++i) {
        gen->Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        gen->Stop();
        ASSERT_EQ(gen->ClockInterval(), 0) << i;
    }
    EXPECT_GT(rec.blockCount, 0u);
}

TEST_F(SignalGen, StopFromDownTheChainDisables) {
    gen->Start();
    sink->Notify(platform::MakeRef<framework::TOWStopOperation>());
    EXPECT_FALSE(gen->Enabled());
    gen->Pump();
    EXPECT_TRUE(rec.blocks.empty()) << "a stopped generator produces nothing";
}

// A rate announced from down the chain relates the frequency to it; a stopped generator only
// takes it and stays stopped.
TEST_F(SignalGen, RateFromDownTheChain) {
    gen->Start();
    sink->Notify(platform::MakeRef<TOWStartSampleRateOperation>(22050.0));
    EXPECT_NEAR(measure::Frequency(Run(4), 44100), 2 * 528, 12)
        << "528 Hz of 22050 played at 44100";

    gen->Stop();
    gen->SetClockSource(framework::csInternal);
    sink->Notify(platform::MakeRef<TOWStartSampleRateOperation>(44100.0));
    EXPECT_EQ(gen->ClockInterval(), 0);
    EXPECT_FALSE(gen->Enabled());
}

// The program's form stores the generator disabled with its tone; read back, it holds the
// same settings and has started nothing.
TEST(SignalGenForm, StoredSettingsReadBackDisabled) {
    platform::RegisterClass(TALSignalGen::StaticClass());
    const auto form = [] {
        auto root = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
            platform::Create<platform::TComponent>(nullptr), platform::Free);
        root->SetName("Form1");
        return root;
    };
    auto written = form();
    TALSignalGen *sg1 = platform::Create<TALSignalGen>(written.get());
    sg1->SetName("sg1");
    sg1->Stop();
    sg1->AudioFormat()->SetSampleRate(44100);
    sg1->SetAmplitude(10000);
    sg1->SetFrequency(528);
    sg1->SetSignalType(atSquare);
    const std::string text = platform::WriteComponentText(*written);
    for (const char *line : {"AudioFormat.SampleRate = 44100", "Amplitude = 10000",
                             "Enabled = False", "SignalType = atSquare", "_Floats"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    auto loaded = form();
    platform::LoadForm(*loaded, text);
    auto *copy = dynamic_cast<TALSignalGen *>(loaded->FindComponent("sg1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Enabled());
    EXPECT_EQ(copy->AudioFormat()->GetSampleRate(), 44100u);
    EXPECT_EQ(copy->Amplitude(), 10000);
    EXPECT_EQ(copy->Frequency(), 528.0);
    EXPECT_EQ(copy->SignalType(), atSquare);
    EXPECT_EQ(copy->Phase(), 0.0f);
    EXPECT_FALSE(copy->OutputPin()->HeldStartOperation()) << "nothing started";
}

} // namespace
