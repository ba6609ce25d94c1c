#pragma once

// A placeholder for a pin that a stored link names before that pin exists.

#include "framework/pins/base/BasicPin.h"

#include <string>
#include <utility>
#include <vector>

namespace framework {

/// Stands for a pin that a stored link names before that pin exists. It reports itself as
/// designed, keeps the links made to it and hands them over to the named pin when that pin
/// reads its own stored links.
class TOWUnloadedPin : public TOWBasicPin {
public:
    TOWUnloadedPin(platform::TComponent *ARoot, TOWPinType AType, std::string APinIdentName,
                   std::string APinDisplayName, std::string ACreatedFrom);

    /// The pin of that path (a real pin before a placeholder), or a new placeholder for it;
    /// null for an empty path.
    static TOWBasicPin *GetByNameCreate(platform::TComponent *ARoot, TOWPinType AType,
                                        const std::string &APinIdentName,
                                        const std::string &APinDisplayName,
                                        const std::string &ACreatedFrom);
    /// A placeholder for Peer, a pin of kind PeerType that is going, for Keeper to stay linked
    /// to until Peer is loaded again.
    static TOWUnloadedPin *StandInFor(TOWBasicPin *Keeper, TOWBasicPin *Peer, TOWPinType PeerType);
    /// Takes over every placeholder that stands for APin.
    static void TakeOverPlaceholders(TOWBasicPin *APin);
    /// Number of placeholders waiting to be taken over.
    static int PlaceholderCount();
    /// Frees every placeholder still waiting (unit shutdown).
    static void FreePlaceholders();

    /// Moves the placeholder's links to APin and frees the placeholder.
    void PopulatePinAndDestroy(TOWBasicPin *APin);

    void PinDestroyed(TOWBasicPin *APin) override;
    void PinReplaced(TOWBasicPin *AOldPin, TOWBasicPin *ANewPin) override;
    void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) override;
    void AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    void LinkRemoved(TOWBasicPin *OtherPin) override;
    bool CheckConnectTo(TOWBasicPin *, bool) override { return true; }
    TOWPinType GetPinType() override { return FType; }
    std::string GetName() override;
    std::string GetFullName(bool IncludeRootForm) override;
    std::string GetFullIdentName(bool IncludeRootForm) override;
    bool DependsOn(TOWBasicPin *) override { return false; }
    bool IsCompatible(TOWBasicPin *, bool) override { return true; }
    bool IsConnected() override;
    bool IsConnectedTo(TOWBasicPin *OtherPin) override;
    bool ConnectAfter(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override;
    void Disconnect() override;
    bool IsDesigning() override { return true; }
    platform::TComponent *Root() const { return FRoot; }
    /// A dotted path without its first segment and the dot after it.
    static std::string WithoutFirstSegment(const std::string &path);

private:
    void RemoveFromRegistry();

    std::string FDisplayName;
    std::string FIdentName;
    platform::TComponent *FRoot = nullptr;
    TOWPinType FType;
    std::string FCreatedFrom;
    std::vector<std::pair<TOWBasicPin *, TOWBasicPin *>> FConnectedPins; // (pin, after-pin)
    bool FInRemove = false;
};

} // namespace framework
