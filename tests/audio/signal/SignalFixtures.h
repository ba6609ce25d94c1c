#pragma once

// Fixtures of the signal pin tests: recording pins, sources and the operations they see.

#include "audio/signal/SignalOperationEvent.h"
#include "audio/signal/SignalOperations.h"
#include "audio/signal/SignalSinkPin.h"
#include "audio/signal/SignalSourcePin.h"
#include "framework/pins/links/FormatConverter.h"
#include "platform/rtl/Component.h"
#include "tests/support/Owned.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio_test {

/// Short name of an operation's kind: "start", "stop", "buffer", "resume", "pause", "pump"
/// or "other".
std::string KindOf(const framework::OperationRef &Operation);

/// Records the kind of every operation a pin's operation event receives, and its connect
/// events; can be told to react (throw, check) on each operation.
class TOperationRecorder : public platform::TObject {
public:
    framework::TOWNotifyResult OnOperation(framework::TOWBasicPin *Sender,
                                           const platform::TGUID *DataTypeID,
                                           const framework::OperationRef &Operation,
                                           framework::TOWNotifyState State);
    void OnConnect(platform::TObject *) { ++connects; }
    audio::TSLOperationEvent Event() {
        return audio::TSLOperationEvent(this, &TOperationRecorder::OnOperation);
    }
    platform::TNotifyEvent ConnectEvent() {
        return platform::TNotifyEvent(this, &TOperationRecorder::OnConnect);
    }
    /// The kinds received so far (a copy).
    std::vector<std::string> Kinds();
    /// The operations received so far (a copy).
    std::vector<framework::OperationRef> Operations();
    void Clear();

    std::function<void(const framework::OperationRef &)> onOperation;
    int connects = 0;

private:
    std::mutex FSection;
    std::vector<framework::OperationRef> FOperations;
};

/// A signal source of real buffers that reports its new links (the typed pins take no
/// connect event).
class TConnectingRealSource : public audio::TSLOWSourcePin, public virtual audio::IOWSLRealStream {
public:
    TConnectingRealSource(platform::TComponent *AOwner, TOperationRecorder &recorder);
};

/// A signal sink that also takes the stream type id of its interface Stream (for outputs no
/// pin class of the system takes).
template <class Stream> struct TPeerSinkPin : public audio::TSLOWSinkPin, public virtual Stream {
    TPeerSinkPin(platform::TComponent *AOwner, TOperationRecorder &log, const platform::TGUID &id)
        : TSLOWSinkPin(AOwner, nullptr, log.Event()) {
        AddPinStreamType(id, framework::TOWSubmit(this, &TPeerSinkPin::NotificationUniversal));
    }
};

/// The buffer of the last operation a record holds, when it is a supplied Buffer.
template <class Buffer> Buffer *LastBuffer(TOperationRecorder &log) {
    const auto *op =
        framework::OperationAs<audio::TOWSuppliedBufferOperation>(log.Operations().back());
    return op ? dynamic_cast<Buffer *>(op->Buffer.get()) : nullptr;
}

/// A converter made from its class, its output linked to a peer sink of Stream.
template <class Stream> struct ConverterOnPeer {
    ConverterOnPeer(framework::TOWFormatConverterClass make, const platform::TGUID &outputID)
        : converter(make()),
          sink(platform::Create<TPeerSinkPin<Stream>>(owner.get(), log, outputID)) {
        EXPECT_TRUE(converter->OutputPin()->Connect(sink.get()));
    }
    /// Hands Operation to the converter's input as the link's source would.
    void Feed(const platform::TGUID &inputID, const framework::OperationRef &Operation) {
        dynamic_cast<framework::IOWBasicStream *>(converter->InputPin())
            ->DispatchData(&inputID, Operation, 0);
    }
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    TOperationRecorder log;
    framework::ConverterRef converter;
    Owned<TPeerSinkPin<Stream>> sink;
};

} // namespace audio_test
