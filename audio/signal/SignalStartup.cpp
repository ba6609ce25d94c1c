#include "audio/signal/SignalStartup.h"

#include "audio/buffers/BlockBuffer.h"
#include "audio/buffers/ComplexBuffer.h"
#include "audio/buffers/IntegerBuffer.h"
#include "audio/buffers/RealBuffer.h"
#include "audio/signal/BufferFactories.h"
#include "audio/signal/BufferStreamDispatcher.h"
#include "audio/signal/SignalConverters.h"
#include "audio/signal/SignalStreams.h"
#include "audio/signal/StringConverters.h"
#include "framework/registry/ConverterRegistry.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/startup/Startup.h"

#include <mutex>
#include <utility>

namespace audio {
namespace {

bool gRegistered = false;

template <class I> bool Implements(const framework::IOWStream *pin) {
    return dynamic_cast<const I *>(pin) != nullptr;
}

// The interface tests outlive a shutdown (they hold no state), so they are added once only.
void RegisterSignalInterfaces() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::pair<platform::TGUID, framework::StreamInterfaceTest> rows[] = {
            {kSLGenericStreamID, &Implements<IOWSLGenericStream>},
            {kSLChannelStreamID, &Implements<IOWSLChannelStream>},
            {kSLBinaryStreamID, &Implements<IOWSLBinaryStream>},
            {kSLRealStreamID, &Implements<IOWSLRealStream>},
            {kSLIntegerStreamID, &Implements<IOWSLIntegerStream>},
            {kSLComplexStreamID, &Implements<IOWSLComplexStream>},
            {kSLStringStreamID, &Implements<IOWSLStringStream>},
            {kSLRealMatrixStreamID, &Implements<IOWSLRealMatrixStream>},
        };
        for (const auto &[id, test] : rows)
            framework::RegisterStreamInterface(id, test);
    });
}

template <class Buffer> Ref<ISLData> CreateBuffer(std::uint32_t ASize) {
    return Buffer::CreateSize(ASize);
}

void KeepBuffer(const Ref<ISLData> &, const framework::OperationRef &) {}

void ShutDownSignalTypes() {
    ClearStreamTypeEntries();
    gRegistered = false;
}

} // namespace

void RegisterSignalTypes() {
    if (gRegistered)
        return;
    gRegistered = true;
    RegisterSignalInterfaces();
    const std::pair<platform::TGUID, const char *> names[] = {
        {kSLBinaryStreamID, "SL binary buffer"},       {kSLRealStreamID, "SL real buffer"},
        {kSLIntegerStreamID, "SL integer buffer"},     {kSLComplexStreamID, "SL complex buffer"},
        {kSLUniversalStreamID, "SL Universal buffer"}, {kSLChannelStreamID, "SL Generic buffer"},
        {kSLPairedStreamID, "SL Paired Buffers"},      {kSLStringStreamID, "SL String"},
        {kSLRealMatrixStreamID, "SL Real Matrix"},     {kSLUserControlStreamID, "User control"},
    };
    for (const auto &[id, name] : names)
        framework::RegisterStreamTypeName(id, name);
    for (const platform::TGUID &id :
         {kSLBinaryStreamID, kSLRealStreamID, kSLIntegerStreamID, kSLComplexStreamID,
          kSLStringStreamID, kSLChannelStreamID, kSLPairedStreamID, kSLRealMatrixStreamID})
        framework::RegisterStreamTypeSendFunction(id, &SLBufferStreamDispatcher);
    const struct {
        platform::TGUID id;
        std::int32_t sampleSize;
        TSLOWCreateBufferFunction create;
    } factories[] = {
        {kSLChannelStreamID, 1, &CreateBuffer<TSLBlockBuffer>},
        {kSLBinaryStreamID, 1, &CreateBuffer<TSLBlockBuffer>},
        {kSLRealStreamID, 8, &CreateBuffer<TSLRealBuffer>},
        {kSLIntegerStreamID, 4, &CreateBuffer<TSLIntegerBuffer>},
        {kSLComplexStreamID, 16, &CreateBuffer<TSLComplexBuffer>},
    };
    for (const auto &f : factories)
        RegisterStreamTypeEntry(f.id, f.sampleSize, f.create, &KeepBuffer);
    using framework::ConverterClassOf;
    const struct {
        platform::TGUID from, to;
        framework::TOWFormatConverterClass converter;
    } converters[] = {
        {kSLIntegerStreamID, kSLBinaryStreamID,
         ConverterClassOf<TSLOWIntToBinaryFormatConverter>()},
        {kSLRealStreamID, kSLBinaryStreamID, ConverterClassOf<TSLOWRealToBinaryFormatConverter>()},
        {kSLComplexStreamID, kSLBinaryStreamID,
         ConverterClassOf<TSLOWComplexToBinaryFormatConverter>()},
        {kSLIntegerStreamID, kSLRealStreamID, ConverterClassOf<TSLOWIntToRealFormatConverter>()},
        {framework::kDateTimeStreamID, kSLStringStreamID,
         ConverterClassOf<TSLOWTimeToStringFormatConverter>()},
        {framework::kIntegerStreamID, kSLStringStreamID,
         ConverterClassOf<TSLOWIntegerToStringFormatConverter>()},
        {framework::kRealStreamID, kSLStringStreamID,
         ConverterClassOf<TSLOWRealToStringFormatConverter>()},
        {kSLRealStreamID, kSLRealMatrixStreamID,
         ConverterClassOf<TSLOWRealToRealMatrixFormatConverter>()},
    };
    for (const auto &c : converters)
        framework::RegisterTypeConverter(c.from, c.to, c.converter);
}

void AddSignalStartupSteps() {
    platform::AddStartupStep({platform::StartupRank::AudioTypes, "signal types",
                              &RegisterSignalTypes, &ShutDownSignalTypes});
}

} // namespace audio
