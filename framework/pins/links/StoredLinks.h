#pragma once

// Links as a form stores them: paths of the peers, read back and resolved once every pin exists.

#include "framework/streams/PinTypes.h"

#include <functional>
#include <string>

namespace platform {
class TComponent;
class TReader;
class TWriter;
} // namespace platform

namespace framework {

class TOWBasicPin;
class TOWPin;

/// One stored link end: the peer's ident path, display path and the after-pin's ident path.
struct TOWStoredLink {
    std::string Ident;
    std::string Display;
    std::string After;
};

/// Reads one item of a "SinkPins" list: an identifier, or a list (I [A] [N]).
TOWStoredLink ReadSinkItem(platform::TReader &Reader);
/// Writes one item of a "SinkPins" list in the shortest form that reads back.
void WriteSinkItem(platform::TWriter &Writer, const TOWStoredLink &Link);
/// Reads a "SourcePin" value: an identifier, a list (I N), or a list holding ((X) A).
TOWStoredLink ReadSourceValue(platform::TReader &Reader);
/// Writes a "SourcePin" value.
void WriteSourceValue(platform::TWriter &Writer, const TOWStoredLink &Link);

/// The stored link end of a link from Pin's point of view to Peer (after-pin After or null).
TOWStoredLink StoredLinkTo(TOWBasicPin *Peer, TOWBasicPin *After);
/// A linked pair as the readers resolve it.
struct TOWResolvedLink {
    TOWBasicPin *Peer = nullptr;  ///< null for an empty path
    TOWBasicPin *After = nullptr; ///< null without an after-pin
};
/// Path with its first segment renamed from StoredForm, the form name recorded when it was
/// stored, to Root's current name ("Form1.x" is not renamed for "Form10.x").
std::string RenameStoredPath(const std::string &Path, const std::string &StoredForm,
                             platform::TComponent *Root);
/// The renaming a reader applies to every stored path.
using TOWPathRename = std::function<std::string(const std::string &)>;
/// Finds or makes (as placeholders under Root) the peer of kind PeerType and the after-pin (an
/// input) a stored link names, its paths renamed first; CreatedFrom names the reading pin.
TOWResolvedLink ResolveStoredLink(platform::TComponent *Root, const TOWPathRename &Rename,
                                  const std::string &CreatedFrom, const TOWStoredLink &Link,
                                  TOWPinType PeerType);
/// ResolveStoredLink for a link stored by Pin.
TOWResolvedLink ResolveStoredLink(TOWPin *Pin, const TOWStoredLink &Link, TOWPinType PeerType);
/// Reads a list of "SinkPins" items and hands each resolved link to Link.
void ReadLinkList(platform::TReader &Reader, TOWPin *Pin, TOWPinType PeerType,
                  const std::function<void(const TOWResolvedLink &)> &Link);

} // namespace framework
