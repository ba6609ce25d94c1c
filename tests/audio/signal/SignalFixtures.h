#pragma once

#include "audio/signal/SignalOperationEvent.h"
#include "audio/signal/SignalSourcePin.h"
#include "platform/rtl/Component.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio_test {

/// Frees a class-library object at the end of a scope.
struct FreeObject {
    void operator()(platform::TObject *o) const { platform::Free(o); }
};
template <class T> using Owned = std::unique_ptr<T, FreeObject>;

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

} // namespace audio_test
