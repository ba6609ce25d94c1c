#pragma once

// The audio buffer: interleaved samples of one format (rate, width, channels) with
// per-channel access and conversion to integer and real buffers.

#include "audio/buffers/MediaBuffer.h"
#include "audio/format/WaveFormat.h"
#include "audio/samples/SampleKernels.h"

#include <algorithm>

namespace audio {

class TSLIntegerBuffer;
class TSLRealBuffer;
class TALAudioBuffer;
/// Interface of the multichannel PCM buffer (one implementing class).
using IALAudioBuffer = TALAudioBuffer;

/// Multichannel PCM buffer: its store begins with its own 40-byte wave format, followed by the
/// interleaved frames (one sample per channel, channels in the order of the mask's set bits).
class TALAudioBuffer : public TMLMediaBuffer {
public:
    /// Attaches to an audio store whose block begins with a wave format record; raises the
    /// interface-cast error for any other store.
    TALAudioBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize);

    /// Header only: 1 channel, 8 bits, 11025 samples per second, mask 1, no frames.
    static Ref<TALAudioBuffer> Create();
    /// ASize frames; the mask has the lowest AChannels (mod 32) bits set.
    static Ref<TALAudioBuffer> CreateSize(std::uint32_t ARate, std::uint32_t ABitsPerSample,
                                          std::uint32_t AChannels, std::uint32_t ASize);
    /// As CreateSize with ASpeakerMask cut after its AChannels-th set bit (a zero mask gives
    /// CreateSize's mask).
    static Ref<TALAudioBuffer> CreateSizeEx(std::uint32_t ARate, std::uint32_t ABitsPerSample,
                                            std::uint32_t AChannels, std::uint32_t ASize,
                                            TALSpeakers ASpeakerMask);
    /// As CreateSize, samples copied from AData.
    static Ref<TALAudioBuffer> CreateData(const void *AData, std::uint32_t ARate,
                                          std::uint32_t ABitsPerSample, std::uint32_t AChannels,
                                          std::uint32_t ASize);
    /// As CreateData with ASpeakerMask taken unchanged.
    static Ref<TALAudioBuffer> CreateDataEx(const void *AData, std::uint32_t ARate,
                                            std::uint32_t ABitsPerSample, std::uint32_t AChannels,
                                            std::uint32_t ASize, TALSpeakers ASpeakerMask);
    /// CreateSizeEx with the record's rate, valid bits, channels and mask.
    static Ref<TALAudioBuffer> CreateWaveFormat(const TALWaveFormatExtensible &AWaveFormat,
                                                std::uint32_t ASize);
    /// Other's store and used size, shared.
    static Ref<TALAudioBuffer> CreateEx(TALAudioBuffer &Other);
    /// The store of the audio buffer behind Other; raises the interface-cast error otherwise.
    static Ref<TALAudioBuffer> CreateUniversal(const Ref<ISLData> &Other);
    static Ref<TALAudioBuffer> CreateCopy(const Ref<IALAudioBuffer> &Other);

    Ref<ISLData> MakeCopy() override;
    /// Takes over another audio buffer's store; raises the interface-cast error otherwise.
    void Assign(const Ref<ISLDataBuffer> &OtherBuffer) override;
    /// Channel-aware copy of Count frames when Dest is an audio buffer, else the byte copy.
    void CopyTo(std::int32_t SrcIndex, const Ref<ISLDataBuffer> &Dest, std::int32_t DestIndex,
                std::int32_t Count) override;
    /// Bytes of the frames (header excluded).
    std::uint32_t GetByteSize() override;
    /// Number of frames.
    std::uint32_t GetSize() override;
    /// Bytes after the header.
    std::uint32_t GetSampleDataSize();

    std::uint32_t GetChannels() const { return FChannels; }
    std::uint32_t GetBitsPerSample() const { return FBitsPerSample; }
    std::uint32_t GetSampleRate() const { return FWaveFormat->Format.nSamplesPerSec; }
    std::uint32_t GetDataStep() const { return FDataStep; }
    TALSpeakers GetChannelMask() const { return FChannelMask; }
    std::uint32_t GetSampleBitWidth() const { return FSampleBitWidth; }
    /// Copies the header into AWaveFormat.
    void GetWaveFormat(TALWaveFormatExtensible &AWaveFormat) const;
    std::uint32_t GetWaveFormatSize() const { return FDataOffset; }

    /// First sample, shared.
    const std::uint8_t *Read() { return ByteRead(); }
    /// First sample of storage of its own, contents not kept.
    std::uint8_t *Write() { return ByteWrite(); }
    /// First sample of storage of its own, contents kept.
    std::uint8_t *Modify() { return ByteModify(); }

    /// One sample: unsigned byte, signed 16 bits, unsigned 24 bits or signed 32 bits.
    std::int32_t GetSample(std::uint32_t AIndex, std::uint32_t AChannel);
    /// Writes the low bits of AValue into one sample (after unsharing).
    void SetSample(std::uint32_t AIndex, std::uint32_t AChannel, std::int32_t AValue);

    /// Element-wise with another audio buffer, channel by speaker position (a mono buffer is
    /// applied to every channel).
    void Add(const Ref<IALAudioBuffer> &Other);
    void Subtract(const Ref<IALAudioBuffer> &Other);
    void Multiply(const Ref<IALAudioBuffer> &Other);
    void Divide(const Ref<IALAudioBuffer> &Other);
    /// Every sample := AValue (8 bits: plus the zero level 127).
    void SetValue(std::int32_t AValue);
    /// Every sample op AValue; a zero divisor changes nothing.
    void AddValue(std::int32_t AValue);
    void SubtractValue(std::int32_t AValue);
    void MultiplyValue(std::int32_t AValue);
    void DivideValue(std::int32_t AValue);
    /// One channel := AValue (low bits, no zero level); the other channels are kept.
    void SetChannelValue(std::uint32_t AChannel, std::int32_t AValue);
    /// One channel op AValue; the other channels are kept, a zero divisor changes nothing.
    void AddChannelValue(std::uint32_t AChannel, std::int32_t AValue);
    void SubtractChannelValue(std::uint32_t AChannel, std::int32_t AValue);
    void MultiplyChannelValue(std::uint32_t AChannel, std::int32_t AValue);
    void DivideChannelValue(std::uint32_t AChannel, std::int32_t AValue);
    /// Every sample to the zero level.
    void Zero();
    /// Every sample times AFactor, rounded; nothing for 1.0.
    void Scale(double AFactor);
    /// New number of frames; the header stays.
    virtual void Resize(std::uint32_t Size, bool PreserveData);
    /// One channel as a new integer buffer (8 bits: minus the zero level).
    void ChannelToInteger(std::uint32_t AChannel, Ref<TSLIntegerBuffer> &AOut);
    /// One channel as a new real buffer.
    void ChannelToReal(std::uint32_t AChannel, Ref<TSLRealBuffer> &AOut);

protected:
    void ContainerChanged() override;
    /// A new audio store of ASize bytes.
    virtual TSLSmartBuffer *NewDataContainer(std::uint32_t ASize);

private:
    static Ref<TALAudioBuffer> Make(const TALWaveFormatExtensible &format, std::uint32_t frames,
                                    const void *samples);
    std::uint32_t BytesPerSample() const { return FSampleBitWidth / 8; }
    /// Samples of all channels.
    std::int32_t SampleCount() {
        return std::int32_t(GetByteSize() / std::max(1u, BytesPerSample()));
    }
    void CheckChannel(std::uint32_t AChannel) const;
    /// One channel's samples (8 bits: minus the zero level) into a new buffer of Buffer's kind.
    template <class Buffer> void ChannelInto(std::uint32_t AChannel, Ref<Buffer> &AOut);
    void Arithmetic(TALAudioBuffer &Other, SampleOp op);
    void AllSamples(SampleOp op, std::int32_t AValue);
    void OneChannel(SampleOp op, std::uint32_t AChannel, std::int32_t AValue);
    /// True for a division by a value that is 0 in the sample width (nothing is done then).
    bool DivisorIsZero(SampleOp op, std::int32_t AValue) const;

    std::uint32_t FChannels = 0;
    std::uint32_t FBitsPerSample = 0;
    TALSpeakers FChannelMask = 0;
    std::uint32_t FSampleBitWidth = 0;
    std::uint32_t FDataStep = 0;
    std::uint32_t FDataOffset = 0;
    PALWaveFormatExtensible FWaveFormat = nullptr;
};

} // namespace audio
