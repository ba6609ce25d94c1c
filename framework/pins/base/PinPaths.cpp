#include "framework/pins/base/PinPaths.h"

#include "framework/pins/base/Pin.h"
#include "framework/pins/links/PinList.h"
#include "framework/registry/StreamTypeRegistry.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/PropAccess.h"

#include <exception>
#include <set>

namespace framework {
namespace {

constexpr int kDeepestCollection = 20;

bool IsDestroying(const platform::TObject *object) {
    auto *component = dynamic_cast<const platform::TComponent *>(object);
    return component && component->ComponentState().Contains(platform::csDestroying);
}

/// Calls Visit(property name, value) for each published object property with a value.
template <class Visit> bool ForEachObjectProperty(const platform::TObject &object, Visit &&visit) {
    for (const platform::TPropInfo *prop : object.ClassType().Properties()) {
        if (prop->Type.Kind != platform::TTypeKind::tkClass)
            continue;
        if (platform::TObject *value = platform::GetObjectProp(object, *prop))
            if (visit(prop->Name, value))
                return true;
    }
    return false;
}

/// A value whose own published properties are searched: a persistent sub-object that is
/// neither a component nor a pin list.
bool IsSubObject(const platform::TObject *value) {
    return dynamic_cast<const platform::TPersistent *>(value) &&
           !dynamic_cast<const platform::TComponent *>(value) &&
           !dynamic_cast<const TOWPinList *>(value);
}

class PathSearch {
public:
    PathSearch(TOWPinClassFilter filter, platform::TObject *target, bool identForm)
        : FFilter(filter), FTarget(target), FIdentForm(identForm) {}

    std::string Search(const platform::TObject &object, const std::string &prefix) {
        std::string found;
        ForEachObjectProperty(object, [&](const std::string &name, platform::TObject *value) {
            found = Visit(prefix + name, value);
            return !found.empty();
        });
        return found;
    }

private:
    std::string Visit(const std::string &path, platform::TObject *value) {
        if (value == FTarget)
            return path;
        if (auto *list = dynamic_cast<TOWPinList *>(value)) {
            const int index = list->IndexOf(dynamic_cast<TOWBasicPin *>(FTarget));
            return index >= 0 && FFilter(FTarget) ? path + "." + list->GetPinName(index)
                                                  : std::string();
        }
        if (!IsSubObject(value) || !FVisited.insert(value).second)
            return {};
        if (std::string inner = Search(*value, path + "."); !inner.empty())
            return inner;
        auto *collection = dynamic_cast<platform::TCollection *>(value);
        for (int i = 0; collection && i < collection->Count(); ++i) {
            platform::TCollectionItem *item = collection->Items(i);
            FVisited.insert(item);
            const std::string index = std::to_string(i);
            const std::string itemPath =
                FIdentForm ? path + "._Item" + index + "." : path + "[" + index + "].";
            if (std::string inner = Search(*item, itemPath); !inner.empty())
                return inner;
        }
        return {};
    }

    TOWPinClassFilter FFilter;
    platform::TObject *FTarget;
    bool FIdentForm;
    std::set<const platform::TObject *> FVisited;
};

bool IsAnyObject(const platform::TObject *) {
    return true;
}

class PinCollector {
public:
    PinCollector(TOWPinClassFilter filter, TOWNamedPinList &list, bool identForm)
        : FFilter(filter), FList(list), FIdentForm(identForm) {}

    /// False when a level beyond the deepest was cut off.
    bool Collect(const platform::TObject &object, const std::string &prefix, int depth) {
        if (depth > kDeepestCollection)
            return false;
        bool whole = true;
        ForEachObjectProperty(object, [&](const std::string &name, platform::TObject *value) {
            const std::string path = prefix + name;
            if (FFilter(value)) {
                FList.push_back({path, static_cast<TOWBasicPin *>(value)});
            } else if (auto *list = dynamic_cast<TOWPinList *>(value)) {
                for (int i = 0; i < list->Count(); ++i)
                    if (TOWBasicPin *pin = list->GetPin(i); FFilter(pin))
                        FList.push_back({path + (FIdentForm ? "._Pin" + std::to_string(i)
                                                            : "." + list->GetPinName(i)),
                                         pin});
            } else if (IsSubObject(value) && FVisited.insert(value).second) {
                whole = Collect(*value, path + ".", depth + 1) && whole;
            }
            return false;
        });
        return whole;
    }

private:
    TOWPinClassFilter FFilter;
    TOWNamedPinList &FList;
    bool FIdentForm;
    std::set<const platform::TObject *> FVisited;
};

bool PassesCandidateTest(TOWBasicPin *pin, TOWBasicPin *candidate, int flags) {
    if (!(flags & lcCompatible))
        return candidate->CanConnectTo(pin, true);
    return pin->IsCompatible(candidate, true) &&
           !((flags & lcNoDirectDepend) && pin->DirectDependsOn(candidate));
}

bool ListComponentCandidates(TOWNamedPinList &list, platform::TComponent *owner, TOWBasicPin *pin,
                             int flags, const std::string &prefix, const std::string &separator) {
    bool whole = true;
    for (int c = 0; c < owner->ComponentCount(); ++c) {
        platform::TComponent *component = owner->Components(c);
        TOWNamedPinList pins;
        whole = CollectNamedPins(component, IsOwnedPin, pins, flags & lcIdentForm) && whole;
        const std::string head =
            (prefix.empty() ? std::string() : prefix + separator) + component->Name() + separator;
        for (const TOWNamedPin &named : pins)
            if (named.Pin->PinOwner() == component && PassesCandidateTest(pin, named.Pin, flags))
                list.push_back({head + named.Name, named.Pin});
        whole = ListComponentCandidates(list, component, pin, flags, prefix, separator) && whole;
    }
    return whole;
}

} // namespace

bool IsOwnedPin(const platform::TObject *Object) {
    return dynamic_cast<const TOWPin *>(Object) != nullptr;
}

std::string FindPropertyPath(platform::TObject *Root, TOWPinClassFilter Filter,
                             platform::TObject *Target, bool IdentForm) {
    if (!Root || IsDestroying(Root))
        return {};
    try {
        return PathSearch(Filter ? Filter : IsAnyObject, Target, IdentForm).Search(*Root, "");
    } catch (const std::exception &) {
        return {};
    }
}

std::string BuildPinPath(TOWBasicPin *Pin, bool IncludeRootForm, bool IdentForm) {
    if (!Pin)
        return {};
    platform::TComponent *owner = Pin->PinOwner();
    if (!owner)
        return "(No owner)";
    auto *pin = dynamic_cast<TOWPin *>(Pin);
    TOWPinList *list = pin ? pin->OwnerPinList() : nullptr;
    const int index = list ? list->IndexOf(Pin) : -1;
    std::string tail;
    if (index >= 0)
        tail = FindPropertyPath(owner, IsAnyObject, list, IdentForm) +
               (IdentForm ? "._Pin" + std::to_string(index) : "." + list->GetPinName(index));
    else
        tail = FindPropertyPath(owner, IsOwnedPin, Pin, IdentForm);
    if (pin)
        tail = pin->KeepPropertyPath(tail, IdentForm);
    std::string path = owner->Name() + "." + tail;
    // A pin owned by a root form itself is named from that form once, not twice.
    const bool ownerIsRoot = owner->Owner() && FindRootContainer(owner) == owner;
    if (IncludeRootForm && !ownerIsRoot)
        if (const std::string root = Pin->GetRootName(); !root.empty())
            path = root + "." + path;
    return path;
}

bool CollectNamedPins(platform::TComponent *Component, TOWPinClassFilter Filter,
                      TOWNamedPinList &List, bool IdentForm) {
    if (!Component || IsDestroying(Component))
        return true;
    try {
        return PinCollector(Filter, List, IdentForm).Collect(*Component, "", 0);
    } catch (const std::exception &) {
        return false;
    }
}

bool ListLinkCandidatesIn(TOWNamedPinList &List, platform::TComponent *Root, TOWBasicPin *Pin,
                          int Flags, const std::string &Prefix, const std::string &Separator) {
    return !Root || !Pin || ListComponentCandidates(List, Root, Pin, Flags, Prefix, Separator);
}

bool ListLinkCandidates(TOWNamedPinList &List, TOWBasicPin *Pin, const std::string &Separator,
                        int Flags) {
    return ListLinkCandidatesIn(List, Pin ? FindRootContainer(Pin->PinOwner()) : nullptr, Pin,
                                Flags, std::string(), Separator);
}

std::string LinkTypeName(const platform::TGUID &ID) {
    return ID.IsNil() ? std::string() : StreamTypeDisplayName(ID);
}

} // namespace framework
