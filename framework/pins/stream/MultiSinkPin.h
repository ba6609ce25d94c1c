#pragma once

// An input pin linked to several source pins at once.

#include "framework/pins/stream/SinkPin.h"

#include <vector>

namespace framework {

/// An input pin linked to several source pins at once; operations it sends go upstream to all.
class TOWMultiSinkPin : public TOWBasicSinkPin {
public:
    using TOWBasicSinkPin::TOWBasicSinkPin;
    void BeforeDestruction() override;

    /// Number of linked sources.
    virtual int GetSourceCount();
    /// The linked source at Index.
    virtual TOWBasicPin *GetSource(int Index);
    /// The links, in upstream delivery order (a copy taken under the read lock).
    std::vector<TOWPinEntry> Entries();
    /// The linking step after the compatibility test.
    virtual bool DoConnectSourceAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin);

    void PinDestroyed(TOWBasicPin *APin) override;
    void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) override;
    void AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    TOWPinType GetPinType() override { return ptMultiSink; }
    bool DirectDependsOn(TOWBasicPin *OtherPin) override;
    bool DependsOn(TOWBasicPin *OtherPin) override;
    platform::TGUID GetConnectionID(TOWBasicPin *OtherPin) override;
    bool IsConnected() override { return GetSourceCount() > 0; }
    bool IsConnectedTo(TOWBasicPin *OtherPin) override;
    bool IsConnectedByConverterTo(TOWBasicPin *OtherPin) override;
    /// Number of converters serving this pin's links.
    int ConverterCount();
    bool ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    bool CanConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin,
                         bool UseConverters) override;
    void Disconnect() override;
    void DisconnectFrom(TOWBasicPin *OtherPin) override;
    /// Sends an operation upstream to every source.
    TOWNotifyResult Notify(const OperationRef &Operation) override;
    /// At least one source is linked and no state link is stored instead.
    bool HasSourceLinks() { return GetSourceCount() > 0 && !Dispatcher(); }
    bool HasStoredForm() override { return TOWBasicSinkPin::HasStoredForm() || HasSourceLinks(); }
    /// Adds the stored property "SourcePin": the list of sources.
    void DefineProperties(platform::TFiler &Filer) override;
    /// Reads the stored links.
    void ReadLinks(platform::TReader &Reader);
    /// Writes the value of "SourcePin", one item per source.
    void WriteSources(platform::TWriter &Writer);
    /// Links to every source of another multi-source input, in its order.
    void Assign(platform::TPersistent *Source) override;
    /// The item form of a pin list: "Sources" and the sources.
    bool WriteLinksAsItem(platform::TWriter &Writer) override;
    /// The name of the type the links carry upstream; "Multiple..." when they differ.
    std::string GetUpStreamLinkName() { return LinkTypeName(true); }
    /// The name of the type the sources send on the links; "Multiple..." when they differ.
    std::string GetDownStreamLinkName() { return LinkTypeName(false); }
    int GetConnectedPinCount() override { return GetSourceCount(); }
    TOWBasicPin *GetConnectedPin(int Index) override { return GetSource(Index); }
    std::vector<TOWSourcePin *> TypeSources() override;
    void RequestTypeRenegotiation(const platform::TGUID &ID, TOWPinSet &Visited) override;
    void RenegotiateTypes(const platform::TGUID &ID, TOWPinSet &Visited) override;

private:
    TOWPinEntry *EntryOf(TOWBasicPin *RealPin);
    void UnlinkSource(TOWBasicPin *Pin);
    void ChooseEntryType(TOWPinEntry &Entry, TOWSourcePin *Source);
    /// A link Source serves through a converter first reaches this pin from the converter's
    /// output: it becomes the one entry of Source, received through the converter, which this
    /// pin holds while the link lasts.
    void MergeConverterLink(TOWSourcePin *Source);
    std::string LinkTypeName(bool Upstream);

    std::vector<TOWPinEntry> FSourcePins;
    std::vector<ConverterRef> FFormatConverters;
    bool FInDisconnect = false;
};

} // namespace framework
