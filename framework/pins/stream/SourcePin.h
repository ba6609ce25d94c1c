#pragma once

// The output pin: links to any number of sinks and delivers every operation to them.

#include "framework/pins/base/Pin.h"
#include "framework/pins/base/PinEntry.h"
#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/stream/PinEntryList.h"
#include "framework/pins/stream/SinkPinList.h"
#include "framework/pins/stream/StreamPin.h"

#include <vector>

namespace framework {

class TOWBasicSinkPin;

/// The output pin of a component: links to any number of sinks and delivers every operation to
/// all of them.
class TOWSourcePin : public TOWStreamPin {
public:
    /// A source pin of AOwner keeping at most AMaxConnections links (0 or less: no limit).
    TOWSourcePin(platform::TComponent *AOwner, int AMaxConnections, IOWLockRef AOwnerLock = nullptr,
                 IOWLockRef AInputOwnerLock = nullptr);

    /// Number of links.
    virtual int GetSinkCount();
    /// The linked sink at Index.
    virtual TOWBasicPin *GetSink(int Index);
    /// True when a link type can be agreed with Sink.
    virtual bool CanNegotiateWith(TOWBasicSinkPin *Sink, bool UseConverters);
    /// Hands a plain operation to a newly linked sink.
    virtual void NotifyNewLink(TOWBasicPin *Sink, const TOWSubmit &SubmitFunction);
    /// NotifyNewLink for the link to Pin.
    virtual void NotifyNewLinkTo(TOWBasicPin *Pin);
    /// True when the pin has links.
    virtual bool HasSinks() { return GetSinkCount() > 0; }
    /// The linking step after the compatibility test.
    virtual bool DoConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin);

    void PinDestroyed(TOWBasicPin *APin) override;
    void PinReplaced(TOWBasicPin *AOldPin, TOWBasicPin *ANewPin) override;
    void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) override;
    void AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    bool CheckConnectTo(TOWBasicPin *OtherPin, bool UseConverters) override;
    TOWPinType GetPinType() override { return ptSource; }
    TOWBasicPin *GetNotifyAfterPin(TOWBasicPin *OtherPin) override;
    bool DirectDependsOn(TOWBasicPin *OtherPin) override;
    bool DependsOn(TOWBasicPin *OtherPin) override;
    platform::TGUID GetConnectionID(TOWBasicPin *OtherPin) override;
    bool IsConnected() override;
    bool IsConnectedTo(TOWBasicPin *OtherPin) override;
    bool IsConnectedToAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    bool IsConnectedByConverterTo(TOWBasicPin *OtherPin) override;
    bool ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    bool CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                         bool UseConverters) override;
    void Disconnect() override;
    void DisconnectFrom(TOWBasicPin *OtherPin) override;
    TOWNotifyResult Notify(const OperationRef &Operation) override;
    /// Adds the stored property "SinkPins".
    void DefineProperties(platform::TFiler &Filer) override;
    bool HasStoredForm() override { return TOWStreamPin::HasStoredForm() || HasSinks(); }
    /// Reads the stored links, linking without a compatibility test.
    void ReadLinks(platform::TReader &Reader);
    /// Writes the value of "SinkPins".
    void WriteSinks(platform::TWriter &Writer);
    /// Announces the pin to the members of its dispatcher.
    void StateChanged() override;
    int GetConnectedPinCount() override { return GetSinkCount(); }
    TOWBasicPin *GetConnectedPin(int Index) override { return GetSink(Index); }

    /// Records that this pin's output is computed from ASink (and the mirror on ASink).
    void AddFunctionSource(TOWBasicSinkPin *ASink) { FFunctionSources.Add(ASink); }
    /// Withdraws a functional dependency.
    void RemoveFunctionSource(TOWBasicSinkPin *ASink) { FFunctionSources.Remove(ASink); }
    /// Records that this pin carries ASink's stream type (and the mirror on ASink).
    void AddDataTypeSource(TOWBasicSinkPin *ASink) { FDataTypeSources.Add(ASink); }
    /// Withdraws a data-type dependency.
    void RemoveDataTypeSource(TOWBasicSinkPin *ASink) { FDataTypeSources.Remove(ASink); }
    /// The inputs this pin's output is computed from.
    std::vector<TOWBasicSinkPin *> FunctionSources() { return FFunctionSources.Pins(); }
    /// The inputs whose stream type this pin carries.
    std::vector<TOWBasicSinkPin *> DataTypeSources() { return FDataTypeSources.Pins(); }
    void CollectSourceTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) override;
    void CollectSinkTypes(TOWPinTypeRestricted &List, TOWBasicPin *Origin) override;
    int32_t CheckTypeUpstream(const platform::TGUID &ID) override;
    void CollectFunctionChain(TOWFunctionChains &Chains, size_t Chain) override;
    /// Supports ID and every input it takes its type from lists ID.
    bool AcceptsStreamType(const platform::TGUID &ID) override;
    /// A sink fed by this pin asks for its type group to agree on ID again: the topmost
    /// source pins of the group re-agree their links. Visited ends cycles.
    void RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited);
    /// Negotiates again every link whose type is not ID and announces it anew; then each
    /// linked sink takes its end's type again.
    void ReagreeLinks(const platform::TGUID &ID, TOWPinSet &Visited);
    /// The links, in delivery order (a copy taken under the read lock).
    std::vector<TOWPinEntry> SinkEntries();
    /// The converters serving this pin's links.
    std::vector<ConverterRef> Converters();
    /// Number of converters serving this pin's links.
    int ConverterCount() { return static_cast<int>(Converters().size()); }
    /// Lets the design-time editor link any pin.
    void SetInEditor(bool Value) override { FInEditor = Value; }
    /// The editor's name of the sink at Index (with its root form when that is another one).
    std::string GetSinkDisplayName(int Index);
    std::string GetLinkDisplayName() override;
    /// Links to the candidate listed as AName; an empty name unlinks everything.
    bool SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) override;
    bool IsLinkedTo(const std::string &PinName) override;
    void SetAfterPinDisplayName(TOWBasicPin *APin, const std::string &AName) override;
    std::string GetAfterPinDisplayName(TOWBasicPin *APin) override;
    bool IsCompatible(TOWBasicPin *OtherPin, bool UseConverters) override;
    platform::TGUID GetPrimaryConnectionID() override;
    /// "Sinks" and the value of "SinkPins".
    bool WriteLinksAsItem(platform::TWriter &Writer) override;

protected:
    /// Delivers Operation to every link (or only to the link of Pin).
    TOWNotifyResult SendToSinks(TOWBasicPin *Pin, const OperationRef &Operation);
    /// Removes one link from the source side.
    void UnlinkSink(TOWBasicPin *Pin);

    IOWLockRef FInputOwnerLock;
    TOWPinEntryList FSinkPins;
    TOWFunctionSinkPinList FFunctionSources{this};
    TOWDataTypeSinkPinList FDataTypeSources{this};
    std::vector<ConverterRef> FFormatConverters;
    bool FInDependOn = false;
    bool FInDisconnect = false;
    bool FInEditor = false;
    int FMaxConnections;

private:
    void ApplyLinkLimit(TOWBasicPin *OtherPin);
    void ReleaseConvertersOf(TOWBasicPin *Sink);
    bool AfterPinChainAccepts(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin, bool A);
};

} // namespace framework
