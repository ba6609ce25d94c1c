#pragma once

// Test pins and a component that owns them.

#include "framework/pins/stream/SinkPin.h"
#include "framework/pins/stream/SourcePin.h"
#include "platform/rtl/Component.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace framework_test {

/// Stream types of the test pins.
inline constexpr platform::TGUID kIntStream =
    platform::TGUID::Parse("{6C1E0A52-3F0B-4C55-9C1D-0A1B2C3D4E01}");
inline constexpr platform::TGUID kTextStream =
    platform::TGUID::Parse("{6C1E0A52-3F0B-4C55-9C1D-0A1B2C3D4E02}");

/// One operation as a test pin received it.
struct Received {
    uint32_t id;
    framework::TOWNotifyState state;
    platform::TGUID type;
};

/// An input pin that records what it receives and can react to it.
class TTestSinkPin : public framework::TOWSinkPin {
public:
    explicit TTestSinkPin(platform::TComponent *AOwner,
                          std::vector<platform::TGUID> accepts = {kIntStream});
    bool SupportsStreamType(const platform::TGUID &ID) override;
    /// Called by the test source pins' submit.
    framework::TOWNotifyResult Receive(const platform::TGUID &type,
                                       const framework::OperationRef &op,
                                       framework::TOWNotifyState state);

    std::vector<Received> received; // read once the delivering threads are done
    std::mutex receivedMutex;
    std::vector<platform::TGUID> accepts;
    /// Runs on every received operation (may throw or send on).
    std::function<framework::TOWNotifyResult(const framework::OperationRef &)> onReceive;
};

/// An output pin that hands operations to test sinks and records upstream ones.
class TTestSourcePin : public framework::TOWSourcePin {
public:
    TTestSourcePin(platform::TComponent *AOwner, int maxConnections = 0,
                   std::vector<platform::TGUID> sends = {kIntStream});
    bool SupportsStreamType(const platform::TGUID &ID) override;
    using TOWSourcePin::SendToSinks;

    std::vector<Received> upstream;

private:
    framework::TOWNotifyResult SubmitDown(framework::IOWStream *Handler,
                                          const platform::TGUID *DataTypeID,
                                          const framework::OperationRef &Operation,
                                          framework::TOWNotifyState State);
    std::vector<platform::TGUID> FSends;
};

/// A component with one published output and one published input pin.
class TTestPinComponent : public platform::TComponent {
    PLATFORM_CLASS(platform::TComponent)
public:
    explicit TTestPinComponent(platform::TComponent *AOwner);
    void BeforeDestruction() override;

    TTestSourcePin *OutputPin() const { return FOutput; }
    TTestSinkPin *InputPin() const { return FInput; }

    TTestSourcePin *FOutput;
    TTestSinkPin *FInput;
};

} // namespace framework_test
