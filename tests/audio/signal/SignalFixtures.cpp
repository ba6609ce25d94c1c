#include "tests/audio/signal/SignalFixtures.h"

#include "audio/signal/SignalOperations.h"

namespace audio_test {

using framework::OperationAs;
using framework::OperationRef;

std::string KindOf(const OperationRef &Operation) {
    using Test = bool (*)(const OperationRef &);
    static const std::pair<Test, const char *> kinds[] = {
        {[](const OperationRef &o) { return bool(OperationAs<framework::TOWStartOperation>(o)); },
         "start"},
        {[](const OperationRef &o) { return bool(OperationAs<framework::TOWStopOperation>(o)); },
         "stop"},
        {[](const OperationRef &o) {
             return bool(OperationAs<audio::TOWSuppliedBufferOperation>(o));
         },
         "buffer"},
        {[](const OperationRef &o) { return bool(OperationAs<audio::TOWSLResumeOperation>(o)); },
         "resume"},
        {[](const OperationRef &o) { return bool(OperationAs<audio::TOWSLPauseOperation>(o)); },
         "pause"},
        {[](const OperationRef &o) {
             return bool(OperationAs<framework::TOWMasterPumpOperation>(o));
         },
         "pump"},
    };
    for (const auto &[test, name] : kinds)
        if (test(Operation))
            return name;
    return "other";
}

framework::TOWNotifyResult TOperationRecorder::OnOperation(framework::TOWBasicPin *,
                                                           const platform::TGUID *,
                                                           const OperationRef &Operation,
                                                           framework::TOWNotifyState) {
    {
        std::lock_guard guard(FSection);
        FOperations.push_back(Operation);
    }
    if (onOperation)
        onOperation(Operation);
    return 0;
}

std::vector<std::string> TOperationRecorder::Kinds() {
    std::vector<std::string> kinds;
    for (const OperationRef &o : Operations())
        kinds.push_back(KindOf(o));
    return kinds;
}

std::vector<OperationRef> TOperationRecorder::Operations() {
    std::lock_guard guard(FSection);
    return FOperations;
}

void TOperationRecorder::Clear() {
    std::lock_guard guard(FSection);
    FOperations.clear();
}

TConnectingRealSource::TConnectingRealSource(platform::TComponent *AOwner,
                                             TOperationRecorder &recorder)
    : TSLOWSourcePin(AOwner, nullptr, nullptr, recorder.Event(), 0, recorder.ConnectEvent()) {
    AddPinStreamType(audio::kSLRealStreamID,
                     framework::TOWSubmit(this, &TConnectingRealSource::NotificationUniversal));
}

} // namespace audio_test
