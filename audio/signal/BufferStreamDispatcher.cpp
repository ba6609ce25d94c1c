#include "audio/signal/BufferStreamDispatcher.h"

#include "audio/signal/SignalOperations.h"
#include "audio/signal/SignalStreams.h"

namespace audio {

using framework::StreamAs;

framework::TOWNotifyResult SLBufferStreamDispatcher(framework::TOWPin *,
                                                    framework::IOWStream *Handler,
                                                    const platform::TGUID *DataTypeID,
                                                    const framework::OperationRef &Operation,
                                                    framework::TOWNotifyState State) {
    if (State & framework::nsNewLink)
        return 0;
    if (const auto *start = framework::OperationAs<TOWStartSampleRateOperation>(Operation)) {
        // A buffer of n samples per second carries 8 bytes per real and 4 per integer.
        if (auto *real = StreamAs<IOWSLRealStream>(Handler))
            return real->DispatchData(
                DataTypeID, platform::MakeRef<TOWStartSampleRateOperation>(start->SampleRate / 8.0),
                State);
        if (auto *integer = StreamAs<IOWSLIntegerStream>(Handler))
            return integer->DispatchData(
                DataTypeID, platform::MakeRef<TOWStartSampleRateOperation>(start->SampleRate / 4.0),
                State);
    }
    auto *signal = StreamAs<IOWSLGenericStream>(Handler);
    return signal ? signal->DispatchData(DataTypeID, Operation, State) : 0;
}

} // namespace audio
