#pragma once

// The base classes of the signal format converters.

#include "audio/signal/SignalOperations.h"
#include "audio/signal/SignalSourcePin.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/stream/SinkPin.h"

namespace audio {

/// Base of the signal converters: operations from downstream go on upstream through the
/// input pin.
class TSLOWFormatConverter : public framework::TOWFormatConverter {
protected:
    /// Sends Operation on through the output pin.
    framework::TOWNotifyResult SendOn(const framework::OperationRef &Operation) {
        return OutputPin()->Notify(Operation);
    }
    /// The output pin's operation event: operations from downstream go upstream.
    TSLOperationEvent ForwardEvent() {
        return TSLOperationEvent(this, &TSLOWFormatConverter::ForwardToInput);
    }
};

/// Turns the data of a received buffer into the buffer sent on.
using TSLBufferConversion = Ref<ISLData> (*)(const Ref<ISLData> &Buffer);

/// A converter between buffer streams: a supplied buffer goes on converted, every other
/// operation unchanged. UseFloat makes a real output feed value sinks too.
template <class InPin, class OutPin, TSLBufferConversion Convert, bool UseFloat = false>
class TSLOWBufferFormatConverter : public TSLOWFormatConverter {
public:
    TSLOWBufferFormatConverter() {
        OutPin *output;
        if constexpr (UseFloat)
            output = platform::Create<OutPin>(this, nullptr, nullptr, ForwardEvent(), true);
        else
            output = platform::Create<OutPin>(this, nullptr, nullptr, ForwardEvent());
        CreatePins(
            platform::Create<InPin>(this, nullptr,
                                    TSLOperationEvent(this, &TSLOWBufferFormatConverter::OnInput)),
            output);
    }

private:
    framework::TOWNotifyResult OnInput(framework::TOWBasicPin *, const platform::TGUID *,
                                       const framework::OperationRef &Operation,
                                       framework::TOWNotifyState) {
        if (const auto *supplied = framework::OperationAs<TOWSuppliedBufferOperation>(Operation))
            return SendOn(platform::MakeRef<TOWSuppliedBufferOperation>(Convert(supplied->Buffer)));
        return SendOn(Operation);
    }
};

} // namespace audio
