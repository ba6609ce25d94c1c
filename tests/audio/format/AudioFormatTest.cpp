#include "audio/format/AudioFormat.h"
#include "framework/components/PropertyLock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace audio;

namespace {

/// Counts the change notices of a format object.
struct ChangeCounter : platform::TObject {
    void Changed(platform::TObject *) { ++changes; }
    int changes = 0;
};

/// A format object with its own lock, freed at the end of the test.
struct Format {
    ChangeCounter counter;
    std::unique_ptr<TALAudioFormat> format{
        new TALAudioFormat(nullptr, framework::TLPLock::Create(),
                           platform::TNotifyEvent(&counter, &ChangeCounter::Changed))};
    std::vector<std::uint8_t> Bytes() {
        const auto *p = reinterpret_cast<const std::uint8_t *>(format->GetWaveFormat());
        return {p, p + sizeof(TALWaveFormatExtensible)};
    }
};

} // namespace

TEST(AudioFormat, ANewFormatHoldsTheDefaultRecordByteForByte) {
    Format f;
    const std::vector<std::uint8_t> expected = {
        0xFE, 0xFF, 0x02, 0x00, 0x11, 0x2B, 0x00, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x04, 0x00,
        0x10, 0x00, 0x16, 0x00, 0x10, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    EXPECT_EQ(f.Bytes(), expected);
    EXPECT_EQ(f.counter.changes, 4) << "each default is set through its setter";
    EXPECT_EQ(f.format->GetBufferSize(), 1024u);
}

TEST(AudioFormat, WritesAreClampedAndTheRecordFollows) {
    const struct {
        const char *what;
        void (TALAudioFormatBasic::*set)(std::uint32_t);
        std::uint32_t value;
        std::uint16_t channels, validBits, containerBits, blockAlign;
        std::uint32_t bytesPerSecond;
    } rows[] = {
        {"rate 44100", &TALAudioFormatBasic::SetSampleRate, 44100, 2, 16, 16, 4, 44100 * 4},
        {"bits 12", &TALAudioFormatBasic::SetBits, 12, 2, 12, 16, 4, 11025 * 4},
        {"bits 20", &TALAudioFormatBasic::SetBits, 20, 2, 20, 24, 6, 11025 * 6},
        {"bits 0", &TALAudioFormatBasic::SetBits, 0, 2, 1, 8, 2, 11025 * 2},
        {"bits 40", &TALAudioFormatBasic::SetBits, 40, 2, 32, 32, 8, 11025 * 8},
        {"channels 0", &TALAudioFormatBasic::SetChannels, 0, 1, 16, 16, 2, 11025 * 2},
        {"channels 33", &TALAudioFormatBasic::SetChannels, 33, 32, 16, 16, 64, 11025 * 64},
        {"channels 65538", &TALAudioFormatBasic::SetChannels, 65538, 2, 16, 16, 4, 11025 * 4},
    };
    for (const auto &row : rows) {
        Format f;
        (f.format.get()->*row.set)(row.value);
        const TALWaveFormatExtensible &w = *f.format->GetWaveFormat();
        EXPECT_EQ(w.Format.nChannels, row.channels) << row.what;
        EXPECT_EQ(w.wValidBitsPerSample, row.validBits) << row.what;
        EXPECT_EQ(w.Format.wBitsPerSample, row.containerBits) << row.what;
        EXPECT_EQ(w.Format.nBlockAlign, row.blockAlign) << row.what;
        EXPECT_EQ(w.Format.nAvgBytesPerSec, row.bytesPerSecond) << row.what;
        EXPECT_EQ(w.dwChannelMask, 3u) << "the mask never follows the channels: " << row.what;
    }
}

TEST(AudioFormat, OnlyARealChangeNotifies) {
    Format f;
    f.counter.changes = 0;
    f.format->SetSampleRate(11025);
    f.format->SetChannels(65538); // 2 after the modulo
    f.format->SetBufferSize(1024);
    EXPECT_EQ(f.counter.changes, 0);
    f.format->SetChannelMask(0x3F);
    f.format->SetBufferSize(0);
    EXPECT_EQ(f.counter.changes, 2);
    EXPECT_EQ(f.format->GetWaveFormat()->dwChannelMask, 0x3Fu);
    EXPECT_EQ(f.format->GetBufferSize(), 1u) << "a block holds at least one sample";
}

TEST(AudioFormat, AssignCopiesEveryPublishedValue) {
    Format a, b;
    a.format->SetSampleRate(44100);
    a.format->SetChannels(1);
    a.format->SetBits(24);
    a.format->SetChannelMask(4);
    a.format->SetBufferSize(256);
    b.format->Assign(a.format.get());
    EXPECT_EQ(b.Bytes(), a.Bytes());
    EXPECT_EQ(b.format->GetBufferSize(), 256u);
}
