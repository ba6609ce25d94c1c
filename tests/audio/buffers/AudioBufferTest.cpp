#include "audio/buffers/AudioBuffer.h"
#include "audio/buffers/BlockBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "platform/rtl/Exceptions.h"
#include "tests/audio/BufferSharing.h"
#include "tests/audio/RangeErrorText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Every sample of every frame, channel by channel.
std::vector<std::int32_t> Samples(TALAudioBuffer &b) {
    std::vector<std::int32_t> all;
    for (std::uint32_t i = 0; i < b.GetSize(); ++i)
        for (std::uint32_t c = 0; c < b.GetChannels(); ++c)
            all.push_back(b.GetSample(i, c));
    return all;
}

Ref<TALAudioBuffer> Stereo16(const std::vector<std::int16_t> &interleaved, TALSpeakers mask = 3) {
    return TALAudioBuffer::CreateDataEx(interleaved.data(), 44100, 16, 2,
                                        std::uint32_t(interleaved.size() / 2), mask);
}

TEST(AudioBuffer, TheApplicationsFormatByteForByte) {
    auto b = TALAudioBuffer::CreateSizeEx(44100, 16, 2, 1024, 3);
    EXPECT_EQ(b->GetCharSize(), 4136u);
    EXPECT_EQ(b->GetSize(), 1024u);
    EXPECT_EQ(b->GetByteSize(), 4096u);
    EXPECT_EQ(b->GetDataStep(), 4u);
    EXPECT_EQ(b->GetChannelMask(), 3u);
    EXPECT_EQ(b->GetWaveFormatSize(), 40u);
    TALWaveFormatExtensible format;
    b->GetWaveFormat(format);
    const Bytes expected{0xFE, 0xFF, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x10, 0xB1,
                         0x02, 0x00, 0x04, 0x00, 0x10, 0x00, 0x16, 0x00, 0x10, 0x00,
                         0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    Bytes actual(40);
    std::memcpy(actual.data(), &format, 40);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(b->Read(), b->DataContainer()->GetRawData() + 40);
}

TEST(AudioBuffer, SpeakerMaskIsCutAfterTheLastChannel) {
    const struct {
        std::uint32_t channels;
        TALSpeakers mask, expected;
    } cases[] = {
        {2, 1u << spFrontLeft | 1u << spFrontCenter | 1u << spBackLeft,
         1u << spFrontLeft | 1u << spFrontCenter},
        {2, 0, 3},
        {1, 1u << spTopBackCenter | 1u << spTopBackRight,
         1u << spTopBackCenter | 1u << spTopBackRight},
        {0, 5, 0},
        {3, 0x7, 0x7},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TALAudioBuffer::CreateSizeEx(8000, 16, c.channels, 4, c.mask)->GetChannelMask(),
                  c.expected)
            << c.channels << " " << c.mask;
    auto twelve = TALAudioBuffer::CreateSize(8000, 12, 1, 2);
    EXPECT_EQ(twelve->GetSampleBitWidth(), 16u);
    EXPECT_EQ(twelve->GetBitsPerSample(), 12u);
    auto plain = TALAudioBuffer::Create();
    EXPECT_EQ(plain->GetSize(), 0u);
    EXPECT_EQ(plain->GetChannelMask(), 1u);
    EXPECT_EQ(plain->GetSampleRate(), 11025u);
}

TEST(AudioBuffer, SamplesOfEveryWidthChannelByChannel) {
    const struct {
        std::uint32_t bits;
        std::int32_t first, second, readFirst, readSecond;
    } cases[] = {
        {8, 0x1FF, 3, 0xFF, 3},
        {16, -2, 70000, -2, 70000 - 65536},
        {24, -1, 0x123456, 16777215, 0x123456},
        {32, INT32_MIN, 7, INT32_MIN, 7},
    };
    for (const auto &c : cases) {
        auto b = TALAudioBuffer::CreateSize(8000, c.bits, 2, 3);
        b->Zero();
        b->SetSample(1, 0, c.first);
        b->SetSample(1, 1, c.second);
        EXPECT_EQ(b->GetSample(1, 0), c.readFirst) << c.bits;
        EXPECT_EQ(b->GetSample(1, 1), c.readSecond) << c.bits;
        const std::int32_t zero = c.bits == 8 ? 127 : 0;
        EXPECT_EQ(b->GetSample(0, 1), zero) << c.bits;
        EXPECT_EQ(b->GetSample(2, 0), zero) << c.bits;
    }
    auto b = TALAudioBuffer::CreateSize(8000, 16, 2, 5);
    EXPECT_EQ(RangeErrorOf([&] { b->GetSample(0, 2); }), "Channel out of range = 2");
    EXPECT_EQ(RangeErrorOf([&] { b->GetSample(5, 0); }), "Index out of range = 5");
}

TEST(AudioBuffer, EightBitFillsUseTheZeroLevel) {
    auto b = TALAudioBuffer::CreateSize(8000, 8, 2, 2);
    b->SetValue(0);
    EXPECT_EQ(Samples(*b), (std::vector<std::int32_t>{127, 127, 127, 127}));
    b->SetChannelValue(0, 0);
    EXPECT_EQ(Samples(*b), (std::vector<std::int32_t>{0, 127, 0, 127}));
    Ref<TSLIntegerBuffer> ints;
    b->ChannelToInteger(1, ints);
    EXPECT_EQ(std::vector<std::int32_t>(ints->Read(), ints->Read() + 2),
              (std::vector<std::int32_t>{0, 0}));
    Ref<TSLRealBuffer> reals;
    b->ChannelToReal(0, reals);
    EXPECT_EQ(reals->GetItem(1), -127.0);
}

TEST(AudioBuffer, ArithmeticPairsChannelsBySpeaker) {
    auto stereo = Stereo16({10, 20, 30, 40});
    auto mono = TALAudioBuffer::CreateSize(44100, 16, 1, 2);
    mono->SetSample(0, 0, 1);
    mono->SetSample(1, 0, 2);
    stereo->Add(mono);
    EXPECT_EQ(Samples(*stereo), (std::vector<std::int32_t>{11, 21, 32, 42}));

    const std::vector<std::int16_t> three{1, 2, 3, 4, 5, 6};
    auto left = TALAudioBuffer::CreateDataEx(three.data(), 44100, 16, 3, 2, 0x7); // FL FR FC
    auto right = Stereo16({100, 200, 300, 400}, 0x6);                             // FR FC
    left->Add(right);
    EXPECT_EQ(Samples(*left), (std::vector<std::int32_t>{1, 102, 203, 4, 305, 406}));

    auto wide = TALAudioBuffer::CreateSize(44100, 32, 2, 2);
    wide->Zero();
    wide->SetSample(1, 1, 131077); // 2 once brought to 16 bits
    stereo->Add(wide);
    EXPECT_EQ(Samples(*stereo), (std::vector<std::int32_t>{11, 21, 32, 44}));
}

TEST(AudioBuffer, ChannelConstantsTouchOneChannelOnly) {
    auto b = Stereo16({10, 20, 30, 40});
    auto shared = b->MakeCopy().As<TALAudioBuffer>();
    b->AddChannelValue(1, 5);
    EXPECT_EQ(Samples(*b), (std::vector<std::int32_t>{10, 25, 30, 45}));
    EXPECT_EQ(Samples(*shared), (std::vector<std::int32_t>{10, 20, 30, 40}));
    b->DivideChannelValue(0, 0);
    EXPECT_EQ(Samples(*b), (std::vector<std::int32_t>{10, 25, 30, 45}));
}

TEST(AudioBuffer, ConstantsOnSharedStorageKeepTheHeaderAndTheOtherOwner) {
    for (std::uint32_t bits : {8u, 16u, 24u, 32u}) {
        auto b = TALAudioBuffer::CreateSize(22050, bits, 2, 3);
        b->Zero();
        b->GetTimeStamp().SetTimeStampBegin(99);
        auto shared = b->MakeCopy().As<TALAudioBuffer>();
        b->AddValue(3);
        EXPECT_NE(b->Read(), shared->Read()) << bits;
        EXPECT_EQ(b->GetSampleRate(), 22050u) << bits;
        EXPECT_EQ(b->GetTimeStamp().GetTimeStampBegin(), 99) << bits;
        EXPECT_EQ(b->GetSample(2, 1), (bits == 8 ? 130 : 3)) << bits;
        EXPECT_EQ(shared->GetSample(2, 1), (bits == 8 ? 127 : 0)) << bits;
        ExpectSharing<TALAudioBuffer>(
            b, [](TALAudioBuffer &x) { x.DivideValue(0); }, false, "DivideValue(0)");
    }
}

TEST(AudioBuffer, ScaleRoundsEverySample) {
    auto b = Stereo16({3, 5, -3, 7});
    b->Scale(0.5);
    EXPECT_EQ(Samples(*b), (std::vector<std::int32_t>{2, 2, -2, 4}));
}

TEST(AudioBuffer, CopyToMatchesChannelsAndWidths) {
    auto src = Stereo16({1000, 2000, 3000, 4000});
    auto dest = TALAudioBuffer::CreateSizeEx(44100, 16, 3, 3, 0x7); // FL FR FC
    dest->SetValue(9);
    src->CopyTo(0, dest, 1, 2);
    EXPECT_EQ(Samples(*dest), (std::vector<std::int32_t>{9, 9, 9, 1000, 2000, 0, 3000, 4000, 0}));
    auto wide = TALAudioBuffer::CreateSize(44100, 32, 2, 2);
    src->CopyTo(0, wide, 0, 2);
    EXPECT_EQ(wide->GetSample(0, 0), std::int32_t(std::int64_t(1000) * 2147483647 / 32767));
    EXPECT_THROW(src->CopyTo(1, wide, 0, 2), platform::ERangeError);
}

TEST(AudioBuffer, ResizeKeepsTheHeader) {
    auto b = Stereo16({1, 2, 3, 4, 5, 6});
    TSLSmartBuffer *store = b->DataContainer();
    b->Resize(2, true);
    EXPECT_EQ(b->DataContainer(), store);
    EXPECT_EQ(b->GetSize(), 2u);
    b->Resize(1000, true);
    EXPECT_NE(b->DataContainer(), store);
    EXPECT_EQ(b->GetSampleRate(), 44100u);
    EXPECT_EQ(b->GetSample(1, 1), 4);
}

TEST(AudioBuffer, OnlyAudioStoresAndViewsFromTheirFirstByte) {
    auto audio = Stereo16({1, 2});
    EXPECT_THROW(TALAudioBuffer::CreateUniversal(TSLBlockBuffer::CreateSize(64)),
                 platform::EIntfCastError);
    EXPECT_THROW(audio->Assign(TSLBlockBuffer::CreateSize(64)), platform::EIntfCastError);
    auto view = TSLBlockBuffer::CreateUniversal(audio);
    EXPECT_EQ(view->GetSize(), 44u); // header and samples, inside the used block
    EXPECT_EQ(view->GetItem(0), 0xFE);
    auto shared = TALAudioBuffer::CreateUniversal(audio->MakeCopy());
    EXPECT_EQ(shared->Read(), audio->Read());
    EXPECT_EQ(shared->GetSample(0, 1), 2);
}

TEST(AudioStore, CapacityAndCloneKeepTheFormatAndTimeStamp) {
    TALSmartAudioBuffer store(40 + 4096);
    EXPECT_EQ(store.AllocatedSize(), 8192u);
    std::memset(store.GetRawData(), 0x5A, 40);
    store.SetTimeStampAvailable(true);
    store.SetTimeStampEnd(1234);
    std::unique_ptr<TSLSmartBuffer> clone(store.Clone(false));
    auto &media = dynamic_cast<TALSmartAudioBuffer &>(*clone);
    EXPECT_EQ(media.AllocatedSize(), 8192u);
    EXPECT_EQ(std::memcmp(media.GetRawData(), store.GetRawData(), 40), 0);
    EXPECT_TRUE(media.GetTimeStampAvailable());
    EXPECT_EQ(media.GetTimeStampEnd(), 1234);
}

} // namespace
} // namespace audio
