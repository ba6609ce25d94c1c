#pragma once

// The single-source input pin.

#include "framework/pins/links/FormatConverter.h"
#include "framework/pins/stream/BasicSinkPin.h"

#include <vector>

namespace framework {

class TOWSourcePin;

/// The single-source input pin: linked to at most one source, directly or through a converter.
class TOWSinkPin : public TOWBasicSinkPin {
public:
    using TOWBasicSinkPin::TOWBasicSinkPin;
    void BeforeDestruction() override;

    /// The linked source pin (as reported while linking), or null.
    virtual TOWBasicPin *GetSourcePin();
    /// The stream type this end of the link uses.
    platform::TGUID ConnectedID();

    void PinDestroyed(TOWBasicPin *APin) override;
    void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) override;
    TOWPinType GetPinType() override { return ptSink; }
    TOWBasicPin *GetNotifyAfterPin(TOWBasicPin *OtherPin) override;
    bool DirectDependsOn(TOWBasicPin *OtherPin) override;
    bool DependsOn(TOWBasicPin *OtherPin) override;
    platform::TGUID GetConnectionID(TOWBasicPin *OtherPin) override;
    bool IsConnected() override;
    bool IsConnectedTo(TOWBasicPin *OtherPin) override;
    bool IsConnectedByConverterTo(TOWBasicPin *OtherPin) override;
    bool ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    bool CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                         bool UseConverters) override;
    void Disconnect() override;
    void DisconnectFrom(TOWBasicPin *OtherPin) override;
    /// Sends an operation upstream to the source; the empty set.
    TOWNotifyResult Notify(const OperationRef &Operation) override;
    /// Adds the stored property "SourcePin".
    void DefineProperties(platform::TFiler &Filer) override;
    /// A source link is stored (no state link instead).
    bool HasSourceLink() { return GetSourcePin() != nullptr && !Dispatcher(); }
    bool HasStoredForm() override { return TOWBasicSinkPin::HasStoredForm() || HasSourceLink(); }
    /// Reads the stored link.
    void ReadLinks(platform::TReader &Reader);
    /// Writes the value of "SourcePin".
    void WriteSource(platform::TWriter &Writer);
    /// A placeholder standing for the source (or a state pin serving this pin through a
    /// converter) records itself as this pin's source.
    void TakePlaceholderSource(TOWBasicPin *APlaceholder);
    /// The converter of its dispatcher through which the pin is joined, or null.
    ConverterRef StateConverter();
    bool HasStateConverter() override;
    /// Reads "StateConverter": joins the named dispatcher through a new converter.
    void ReadStateConverter(platform::TReader &Reader);
    /// Writes "StateConverter": the dispatcher link and the converter's two types.
    void WriteStateConverter(platform::TWriter &Writer);
    /// Asks the dispatcher to spread its state to this pin.
    void StateChanged() override;
    int GetConnectedPinCount() override { return GetSourcePin() ? 1 : 0; }
    TOWBasicPin *GetConnectedPin(int) override { return GetSourcePin(); }
    std::vector<TOWSourcePin *> TypeSources() override;
    void CollectFunctionChain(TOWFunctionChains &Chains, size_t Chain) override;
    void RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited) override;
    void RenegotiateTypes(const platform::TGUID &ID, TOWPinSet &Visited) override;
    /// A converter's input pin records the link's source as its connection source (with the
    /// link's type and its own submit for it), without a link entry of its own there.
    void AttachConverterSource(TOWBasicPin *ASource, const platform::TGUID &AID);
    /// True when the pin has a pin to send upstream operations to.
    bool HasConnectionSource();

    /// The source's ident path (with its root form when that is another one); "" unlinked.
    std::string GetSourceDisplayName();
    std::string GetLinkDisplayName() override;
    bool IsLinkedTo(const std::string &PinName) override;
    /// Links to the source at that stored path ("nil" unlinks); the root and the save flag
    /// are not looked at.
    bool TryLinkTo(platform::TComponent *Root, const std::string &Source,
                   const std::string &SourceName, bool SaveForm);
    /// Links to the source of that path, else joins the design-time dispatcher of that name;
    /// an empty name or "(Disconnected)" unlinks.
    bool SetLinkDisplayName(platform::TComponent *ARoot, const std::string &AName) override;
    void DropStreamLink() override;
    /// Joins ADispatcher, dropping the stream link: asks the members in turn to take the pin
    /// in, so that a member can put a converter in front of it.
    bool ConnectToStateAfter(TOWStateDispatcher *ADispatcher, TOWBasicPin *NotifyAfterPin) override;
    /// Display names of the types received and sent on the link ("" for none).
    std::string GetUpStreamLinkName();
    std::string GetDownStreamLinkName();
    /// The type received on the link; nil when unlinked.
    platform::TGUID GetUpStreamID();
    /// The type the source sends on the link.
    platform::TGUID GetDownStreamID();
    /// The converter that serves the link, or null.
    ConverterRef FormatConverter();
    platform::TGUID GetPrimaryConnectionID() override;
    /// Links to the source of another sink pin (unlinks for null).
    void Assign(platform::TPersistent *Source) override;
    /// The value of "SourcePin".
    bool WriteLinksAsItem(platform::TWriter &Writer) override;

protected:
    /// Called as the last linking step; descendants see the new link here.
    void AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;

    TOWBasicPin *FConnectionSourcePin = nullptr;
    TOWBasicPin *FRealSourcePin = nullptr;
    TOWBasicPin *FIntRealSourcePin = nullptr;
    TOWSubmit FSubmitFunction;
    platform::TGUID FConnectedID;
    bool FInConnect = false; // set while the dispatcher's members are asked to take the pin in

private:
    /// The type negotiated with the dispatcher's other pin (from its first state pin with
    /// FromStatePin); nil with fewer than two members.
    platform::TGUID DispatcherPeerType(bool FromStatePin);
    bool Unlink();
    void AnnounceLink(TOWBasicPin *OtherPin);
    void ForgetSource();
};

} // namespace framework
