#pragma once

// The format converter: a component with an input and an output pin that turns one stream type into
// another.

#include "framework/locks/Lock.h"
#include "framework/registry/ConverterRegistry.h"
#include "framework/streams/PinTypes.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Interfaces.h"

#include <atomic>

namespace framework {

class TOWBasicPin;
class TOWSinkPin;
class TOWSourcePin;
class TOWFormatConverter;

/// A counted reference to a converter; the converter goes with its last reference.
class IOWFormatConverter : public virtual platform::IInterface {
public:
    /// The converter object behind the interface.
    virtual TOWFormatConverter *Instance() = 0;
};

/// Base of the components that sit on a link whose ends share no stream type: the input pin
/// receives from the source, the output pin sends the converted data to the real sink.
/// Converters have no owner, no name and are not streamed.
class TOWFormatConverter : public platform::TComponent, public IOWFormatConverter {
public:
    TOWFormatConverter();
    ~TOWFormatConverter() override;
    /// Disconnects the input pin while the whole object still stands.
    void BeforeDestruction() override;

    TOWFormatConverter *Instance() override { return this; }
    int32_t _AddRef() override;
    int32_t _Release() override;

    /// The pin that receives from the link's source.
    TOWSinkPin *InputPin() const { return FInputPin; }
    /// The pin linked to the real sink.
    TOWSourcePin *OutputPin() const { return FOutputPin; }
    /// The operation handler of an output pin: an operation the real sink sends upstream goes
    /// on through the input pin to the link's real source.
    TOWNotifyResult ForwardToInput(TOWBasicPin *Sender, const platform::TGUID *DataTypeID,
                                   const OperationRef &Operation, TOWNotifyState State);

protected:
    /// Takes both pins (owned from now on); the output is computed from the input.
    void CreatePins(TOWSinkPin *AInputPin, TOWSourcePin *AOutputPin);

private:
    std::shared_ptr<TOWLock> FLock;
    std::atomic<int32_t> FRefCount{0};
    TOWSinkPin *FInputPin = nullptr;
    TOWSourcePin *FOutputPin = nullptr;
};

/// Counted reference to a converter.
using ConverterRef = platform::Ref<TOWFormatConverter>;

/// The class reference of converter class T, as the registry keeps it.
template <class T> TOWFormatConverterClass ConverterClassOf() {
    return []() -> TOWFormatConverter * { return platform::Create<T>(); };
}

/// True when Pin belongs to a format converter.
bool OwnedByConverter(TOWBasicPin *Pin);

} // namespace framework
