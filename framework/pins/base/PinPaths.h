#pragma once

// Pins by name: paths in the owner tree, link candidates and display names of links.

#include "platform/rtl/Guid.h"

#include <string>
#include <vector>

namespace platform {
class TComponent;
class TObject;
} // namespace platform

namespace framework {

class TOWBasicPin;

/// Which objects a path search or a pin collection takes.
using TOWPinClassFilter = bool (*)(const platform::TObject *Object);
/// Takes pins owned by a component (`TOWPin` and descendants).
bool IsOwnedPin(const platform::TObject *Object);

/// One pin with the path it was found under.
struct TOWNamedPin {
    std::string Name;
    TOWBasicPin *Pin;
};
/// Pins with their paths, in the order they were found.
using TOWNamedPinList = std::vector<TOWNamedPin>;

/// Bits of the Flags of the candidate lists.
enum TOWLinkCandidateFlag : int {
    lcCompatible = 1,     ///< test IsCompatible (else CanConnectTo from the candidate)
    lcIdentForm = 2,      ///< list the ident form of the paths
    lcNoDirectDepend = 4, ///< with lcCompatible: skip pins the pin directly depends on
};

/// The dotted path of a pin in its owner tree: the owner's name and the property path to the
/// pin, through sub-objects, collection items ("Items[0]" or "Items._Item0") and pin lists (the
/// pin's list name or "_Pin" and its index); with IncludeRootForm the root form's name first.
/// "(No owner)" for a pin without owner, "" for null.
std::string BuildPinPath(TOWBasicPin *Pin, bool IncludeRootForm, bool IdentForm);

/// The property path from Root to Target through published object properties, sub-objects,
/// collection items and pin lists (pins of a list pass Filter); "" when Target is not reached,
/// Root is being destroyed or the walk raised. Components met on the way are not entered.
std::string FindPropertyPath(platform::TObject *Root, TOWPinClassFilter Filter,
                             platform::TObject *Target, bool IdentForm);

/// Adds (path, pin) for every pin that passes Filter and is reachable from Component's published
/// properties (sub-objects and pin lists; not collections, not other components). False when a
/// level deeper than 20 was cut off or the walk raised.
bool CollectNamedPins(platform::TComponent *Component, TOWPinClassFilter Filter,
                      TOWNamedPinList &List, bool IdentForm);

/// The pins of the components under Root (at any depth of ownership) that Pin could be linked
/// to, as (Prefix + Separator + component + Separator + path) or, without a prefix,
/// (component + Separator + path). False when a collection reported a failure.
bool ListLinkCandidatesIn(TOWNamedPinList &List, platform::TComponent *Root, TOWBasicPin *Pin,
                          int Flags, const std::string &Prefix, const std::string &Separator);
/// ListLinkCandidatesIn over the root form of Pin's owner, without a prefix.
bool ListLinkCandidates(TOWNamedPinList &List, TOWBasicPin *Pin, const std::string &Separator,
                        int Flags);

/// What a pin without a link shows as its link.
inline constexpr const char *kDisconnected = "(Disconnected)";

/// The display name of a link's stream type; empty for none.
std::string LinkTypeName(const platform::TGUID &ID);

} // namespace framework
