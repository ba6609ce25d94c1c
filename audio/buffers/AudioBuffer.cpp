#include "audio/buffers/AudioBuffer.h"

#include "binders/Slots.h"

#include <cstring>

namespace audio {

namespace {

// The store of an audio buffer begins with its wave format record.
TSLSmartBuffer *RequireAudioStore(TSLSmartBuffer *store) {
    if (!dynamic_cast<TALSmartAudioBuffer *>(store))
        RaiseIntfCastError();
    return store;
}

TALSpeakers LowestBits(std::uint32_t channels) {
    return (std::uint32_t(1) << (channels % 32)) - 1;
}

// Keeps the mask's bits up to its channels-th set bit, when that bit lies at position 15 or
// below; a bit at 16 or none among 0..16 leaves the mask as it is.
TALSpeakers RestrictMask(TALSpeakers mask, std::uint32_t channels) {
    if (channels == 0)
        return 0;
    std::uint32_t seen = 0;
    for (std::uint32_t p = 0; p <= 16; ++p)
        if (mask >> p & 1 && ++seen == channels)
            return p <= 15 ? mask & ((std::uint32_t(2) << p) - 1) : mask;
    return mask;
}

} // namespace

TALAudioBuffer::TALAudioBuffer(TSLSmartBuffer *ADataContainer, std::uint64_t ASize)
    : TMLMediaBuffer(RequireAudioStore(ADataContainer), ASize) {}

Ref<TALAudioBuffer> TALAudioBuffer::Make(const TALWaveFormatExtensible &format,
                                         std::uint32_t frames, const void *samples) {
    const std::uint64_t sampleBytes = std::uint64_t(frames) * format.Format.nBlockAlign;
    const std::uint64_t bytes = CheckedStoreSize(sampleBytes + kWaveFormatBytes);
    auto *store = new TALSmartAudioBuffer(bytes);
    std::memcpy(store->GetRawData(), &format, kWaveFormatBytes);
    if (samples && sampleBytes > 0)
        slots::vector::ippsCopy_8u(static_cast<const std::uint8_t *>(samples),
                                   store->GetRawData() + kWaveFormatBytes,
                                   std::int32_t(sampleBytes));
    return platform::MakeRef<TALAudioBuffer>(store, bytes);
}

Ref<TALAudioBuffer> TALAudioBuffer::Create() {
    return Make(MakeWaveFormat(11025, 8, 1, 1), 0, nullptr);
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateSize(std::uint32_t ARate, std::uint32_t ABitsPerSample,
                                               std::uint32_t AChannels, std::uint32_t ASize) {
    return CreateDataEx(nullptr, ARate, ABitsPerSample, AChannels, ASize, LowestBits(AChannels));
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateSizeEx(std::uint32_t ARate, std::uint32_t ABitsPerSample,
                                                 std::uint32_t AChannels, std::uint32_t ASize,
                                                 TALSpeakers ASpeakerMask) {
    const TALSpeakers mask =
        ASpeakerMask == 0 ? LowestBits(AChannels) : RestrictMask(ASpeakerMask, AChannels);
    return CreateDataEx(nullptr, ARate, ABitsPerSample, AChannels, ASize, mask);
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateData(const void *AData, std::uint32_t ARate,
                                               std::uint32_t ABitsPerSample,
                                               std::uint32_t AChannels, std::uint32_t ASize) {
    return CreateDataEx(AData, ARate, ABitsPerSample, AChannels, ASize, LowestBits(AChannels));
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateDataEx(const void *AData, std::uint32_t ARate,
                                                 std::uint32_t ABitsPerSample,
                                                 std::uint32_t AChannels, std::uint32_t ASize,
                                                 TALSpeakers ASpeakerMask) {
    return Make(MakeWaveFormat(ARate, std::uint16_t(ABitsPerSample), std::uint16_t(AChannels),
                               ASpeakerMask),
                ASize, AData);
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateWaveFormat(const TALWaveFormatExtensible &AWaveFormat,
                                                     std::uint32_t ASize) {
    return CreateSizeEx(AWaveFormat.Format.nSamplesPerSec, AWaveFormat.wValidBitsPerSample,
                        AWaveFormat.Format.nChannels, ASize, AWaveFormat.dwChannelMask);
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateEx(TALAudioBuffer &Other) {
    return platform::MakeRef<TALAudioBuffer>(Other.DataContainer(), Other.GetCharSize());
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateUniversal(const Ref<ISLData> &Other) {
    TSLGenericBuffer &other = GenericBufferOf(Other);
    RequireAudioStore(other.DataContainer());
    return platform::MakeRef<TALAudioBuffer>(other.DataContainer(), other.GetCharSize());
}

Ref<TALAudioBuffer> TALAudioBuffer::CreateCopy(const Ref<IALAudioBuffer> &Other) {
    return CreateUniversal(Other);
}

Ref<ISLData> TALAudioBuffer::MakeCopy() {
    return CreateEx(*this);
}

void TALAudioBuffer::Assign(const Ref<ISLDataBuffer> &OtherBuffer) {
    if (!OtherBuffer)
        RaiseIntfCastError();
    RequireAudioStore(OtherBuffer->DataContainer());
    TMLMediaBuffer::Assign(OtherBuffer);
}

void TALAudioBuffer::ContainerChanged() {
    TMLMediaBuffer::ContainerChanged();
    FWaveFormat = reinterpret_cast<PALWaveFormatExtensible>(FDataPtr);
    TALWaveFormatExtensible header;
    std::memcpy(&header, FDataPtr, kWaveFormatBytes);
    FChannels = header.Format.nChannels;
    FBitsPerSample = header.wValidBitsPerSample;
    FChannelMask = header.dwChannelMask;
    FSampleBitWidth = header.Format.wBitsPerSample;
    FDataStep = header.Format.nBlockAlign;
    FDataOffset = header.Format.cbSize + 18u;
    FDataPtr += FDataOffset;
}

TSLSmartBuffer *TALAudioBuffer::NewDataContainer(std::uint32_t ASize) {
    return new TALSmartAudioBuffer(ASize);
}

std::uint32_t TALAudioBuffer::GetByteSize() {
    return FCharSize > FDataOffset ? FCharSize - FDataOffset : 0;
}

std::uint32_t TALAudioBuffer::GetSize() {
    return FDataStep == 0 ? 0 : GetByteSize() / FDataStep;
}

std::uint32_t TALAudioBuffer::GetSampleDataSize() {
    return GetByteSize();
}

void TALAudioBuffer::GetWaveFormat(TALWaveFormatExtensible &AWaveFormat) const {
    std::memcpy(&AWaveFormat, FWaveFormat, kWaveFormatBytes);
}

void TALAudioBuffer::CheckChannel(std::uint32_t AChannel) const {
    if (AChannel >= FChannels)
        RaiseRangeError("Channel out of range = %u", AChannel);
}

std::int32_t TALAudioBuffer::GetSample(std::uint32_t AIndex, std::uint32_t AChannel) {
    CheckChannel(AChannel);
    if (AIndex >= GetSize())
        RaiseRangeError("Index out of range = %u", AIndex);
    const std::uint8_t *frame = Read() + std::size_t(AIndex) * FDataStep;
    if (FBitsPerSample <= 8)
        return frame[AChannel];
    if (FBitsPerSample <= 16) {
        std::int16_t v;
        std::memcpy(&v, frame + 2 * AChannel, sizeof v);
        return v;
    }
    if (FSampleBitWidth == 24)
        return ReadSample24(frame + 3 * AChannel) & 0xFFFFFF; // unsigned, not sign-extended
    std::int32_t v;
    std::memcpy(&v, frame + 4 * AChannel, sizeof v);
    return v;
}

void TALAudioBuffer::SetSample(std::uint32_t AIndex, std::uint32_t AChannel, std::int32_t AValue) {
    std::uint8_t *data = Modify();
    CheckChannel(AChannel);
    if (AIndex >= GetSize())
        RaiseRangeError("Index out of range = %u", AIndex);
    const std::uint32_t width = FBitsPerSample <= 8    ? 1
                                : FBitsPerSample <= 16 ? 2
                                                       : BytesPerSample();
    // Little-endian: the low bytes of the value come first.
    std::memcpy(data + std::size_t(AIndex) * FDataStep + width * AChannel, &AValue, width);
}

void TALAudioBuffer::Resize(std::uint32_t Size, bool PreserveData) {
    if (Size == 0)
        return;
    const std::uint32_t bytes =
        CheckedStoreSize(std::uint64_t(Size) * FDataStep + kWaveFormatBytes);
    TSLSmartBuffer *store = DataContainer();
    if (Size > GetSize() && !(store->SingleOwner() && store->AllocatedSize() >= bytes)) {
        TSLSmartBuffer *fresh = NewDataContainer(bytes);
        if (PreserveData)
            fresh->CopyFrom(*store);
        std::memcpy(fresh->GetRawData(), FWaveFormat, kWaveFormatBytes);
        ExchangeContainer(fresh);
    }
    FCharSize = bytes;
    ContainerChanged();
}

} // namespace audio
