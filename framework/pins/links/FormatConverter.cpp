#include "framework/pins/links/FormatConverter.h"

#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"

namespace framework {

TOWFormatConverter::TOWFormatConverter()
    : platform::TComponent(nullptr), FLock(TOWLock::Create()) {}

TOWFormatConverter::~TOWFormatConverter() {
    LockSection stop = FLock->StopLock();
    if (FInputPin)
        FInputPin->Disconnect();
    if (FOutputPin)
        FOutputPin->Disconnect();
    platform::FreeAndNil(FInputPin);
    platform::FreeAndNil(FOutputPin);
}

void TOWFormatConverter::BeforeDestruction() {
    {
        LockSection unlocked = FLock->UnlockAll();
        if (FInputPin)
            FInputPin->Disconnect();
    }
    platform::TComponent::BeforeDestruction();
}

int32_t TOWFormatConverter::_AddRef() {
    return ++FRefCount;
}

int32_t TOWFormatConverter::_Release() {
    const int32_t count = --FRefCount;
    if (count == 0)
        platform::Free(this);
    return count;
}

TOWNotifyResult TOWFormatConverter::ForwardToInput(TOWBasicPin *, const platform::TGUID *,
                                                   const OperationRef &Operation, TOWNotifyState) {
    return FInputPin ? FInputPin->Notify(Operation) : 0;
}

void TOWFormatConverter::CreatePins(TOWSinkPin *AInputPin, TOWSourcePin *AOutputPin) {
    FInputPin = AInputPin;
    FOutputPin = AOutputPin;
    FOutputPin->AddFunctionSource(FInputPin);
}

bool OwnedByConverter(TOWBasicPin *Pin) {
    return Pin && dynamic_cast<TOWFormatConverter *>(Pin->PinOwner()) != nullptr;
}

} // namespace framework
