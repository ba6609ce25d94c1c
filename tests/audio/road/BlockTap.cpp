#include "tests/audio/road/BlockTap.h"

#include "audio/signal/SignalOperations.h"

namespace audio::road {

BlockTap::BlockTap() : platform::TComponent(nullptr) {
    pin = platform::Create<TALOWAudioSinkPin>(this, nullptr,
                                              TSLOperationEvent(this, &BlockTap::Take));
}

void BlockTap::BeforeDestruction() {
    platform::FreeAndNil(pin);
    platform::TComponent::BeforeDestruction();
}

framework::TOWNotifyResult BlockTap::Take(framework::TOWBasicPin *, const platform::TGUID *,
                                          const framework::OperationRef &Operation,
                                          framework::TOWNotifyState) {
    blocks += Operation->Instance()->Is<TOWSuppliedBufferOperation>();
    return 0;
}

} // namespace audio::road
