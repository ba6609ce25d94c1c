#include "framework/pins/links/StoredLinks.h"

#include "framework/pins/base/Pin.h"
#include "framework/pins/links/UnloadedPin.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

namespace framework {
namespace {

using platform::TValueType;

bool IsString(TValueType kind) {
    return kind == TValueType::vaString || kind == TValueType::vaLString ||
           kind == TValueType::vaWString || kind == TValueType::vaUTF8String;
}

/// X: an identifier, or a list of the identifier and the display path.
void ReadPeer(platform::TReader &Reader, TOWStoredLink &Link) {
    if (Reader.NextValue() == TValueType::vaList) {
        Reader.ReadListBegin();
        Link.Ident = Reader.ReadIdent();
        Link.Display = IsString(Reader.NextValue()) ? Reader.ReadString() : Link.Ident;
        Reader.ReadListEnd();
    } else {
        Link.Ident = Reader.ReadIdent();
        Link.Display = Link.Ident;
    }
}

void WritePeer(platform::TWriter &Writer, const TOWStoredLink &Link) {
    if (Link.Ident == Link.Display) {
        Writer.WriteIdent(Link.Ident);
        return;
    }
    Writer.WriteListBegin();
    Writer.WriteIdent(Link.Ident);
    Writer.WriteString(Link.Display);
    Writer.WriteListEnd();
}

} // namespace

TOWStoredLink ReadSinkItem(platform::TReader &Reader) {
    TOWStoredLink link;
    if (Reader.NextValue() != TValueType::vaList) {
        link.Ident = link.Display = Reader.ReadIdent();
        return link;
    }
    Reader.ReadListBegin();
    link.Ident = Reader.ReadIdent();
    if (Reader.NextValue() == TValueType::vaIdent)
        link.After = Reader.ReadIdent();
    link.Display = IsString(Reader.NextValue()) ? Reader.ReadString() : link.Ident;
    Reader.ReadListEnd();
    return link;
}

void WriteSinkItem(platform::TWriter &Writer, const TOWStoredLink &Link) {
    if (Link.Ident == Link.Display && Link.After.empty()) {
        Writer.WriteIdent(Link.Ident);
        return;
    }
    Writer.WriteListBegin();
    Writer.WriteIdent(Link.Ident);
    if (!Link.After.empty())
        Writer.WriteIdent(Link.After);
    if (Link.Ident != Link.Display)
        Writer.WriteString(Link.Display);
    Writer.WriteListEnd();
}

TOWStoredLink ReadSourceValue(platform::TReader &Reader) {
    TOWStoredLink link;
    if (Reader.NextValue() != TValueType::vaList) {
        link.Ident = link.Display = Reader.ReadIdent();
        return link;
    }
    Reader.ReadListBegin();
    if (Reader.NextValue() == TValueType::vaList) {
        Reader.ReadListBegin();
        ReadPeer(Reader, link);
        link.After = Reader.ReadIdent();
        Reader.ReadListEnd();
    } else {
        link.Ident = Reader.ReadIdent();
        link.Display = Reader.ReadString();
    }
    Reader.ReadListEnd();
    return link;
}

void WriteSourceValue(platform::TWriter &Writer, const TOWStoredLink &Link) {
    if (Link.After.empty()) {
        WritePeer(Writer, Link);
        return;
    }
    Writer.WriteListBegin();
    Writer.WriteListBegin();
    WritePeer(Writer, Link);
    Writer.WriteIdent(Link.After);
    Writer.WriteListEnd();
    Writer.WriteListEnd();
}

TOWStoredLink StoredLinkTo(TOWBasicPin *Peer, TOWBasicPin *After) {
    return {Peer->GetFullIdentName(true), Peer->GetFullName(true),
            After ? After->GetFullIdentName(true) : std::string()};
}

std::string RenameStoredPath(const std::string &Path, const std::string &StoredForm,
                             platform::TComponent *Root) {
    if (StoredForm.empty() || !Root || Path.rfind(StoredForm + ".", 0) != 0)
        return Path;
    return Root->Name() + Path.substr(StoredForm.size());
}

TOWResolvedLink ResolveStoredLink(platform::TComponent *Root, const TOWPathRename &Rename,
                                  const std::string &CreatedFrom, const TOWStoredLink &Link,
                                  TOWPinType PeerType) {
    TOWResolvedLink resolved;
    if (!Link.After.empty()) {
        const std::string after = Rename(Link.After);
        resolved.After = TOWUnloadedPin::GetByNameCreate(Root, ptSink, after, after, CreatedFrom);
    }
    resolved.Peer = TOWUnloadedPin::GetByNameCreate(Root, PeerType, Rename(Link.Ident),
                                                    Rename(Link.Display), CreatedFrom);
    return resolved;
}

TOWResolvedLink ResolveStoredLink(TOWPin *Pin, const TOWStoredLink &Link, TOWPinType PeerType) {
    return ResolveStoredLink(
        FindRootContainer(Pin->PinOwner()),
        [Pin](const std::string &path) { return Pin->FixLoadFormName(path); },
        Pin->GetFullName(true), Link, PeerType);
}

void ReadLinkList(platform::TReader &Reader, TOWPin *Pin, TOWPinType PeerType,
                  const std::function<void(const TOWResolvedLink &)> &Link) {
    Reader.ReadListBegin();
    while (!Reader.EndOfList())
        Link(ResolveStoredLink(Pin, ReadSinkItem(Reader), PeerType));
    Reader.ReadListEnd();
}

} // namespace framework
