// Components: the owner tree, names, state flags, notifications and loading.
#pragma once

#include "platform/rtl/Persistent.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// The states a component passes through while it is streamed, designed or destroyed.
PLATFORM_ENUM(TComponentStateItem, csLoading, csReading, csWriting, csDestroying, csDesigning,
              csFreeNotification)
using TComponentState = TSet<TComponentStateItem>;

/// What happened to the component a Notification reports.
PLATFORM_ENUM(TOperation, opInsert, opRemove)

class TReader;
class TWriter;

/// A named object in an owner tree. The owner frees its components last-created first; a
/// component that a form stores is made with its owner and streamed by its published properties.
class TComponent : public TPersistent {
    PLATFORM_CLASS(TPersistent)

    /// Remembers the owner; the component joins the owner's list in AfterConstruction, once it
    /// is whole.
    explicit TComponent(TComponent *owner);
    ~TComponent() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TComponent *Owner() const { return owner_; }
    const std::string &Name() const { return name_; }
    /// Renames; raises EComponentError for an invalid identifier or a name the owner already has.
    virtual void SetName(const std::string &name);
    intptr_t Tag() const { return tag_; }
    void SetTag(intptr_t tag) { tag_ = tag; }

    int ComponentCount() const { return int(components_.size()); }
    /// The owned component at an index; raises EListError outside the list.
    TComponent *Components(int index) const;
    /// This component's index in its owner's list, or -1.
    int ComponentIndex() const;
    TComponentState ComponentState() const { return state_; }

    /// The owned component with that name (ASCII case-insensitive), or null.
    TComponent *FindComponent(std::string_view name) const;
    /// Moves a component into this one's list (taking it from its current owner).
    void InsertComponent(TComponent *component);
    /// Takes a component out of this one's list without freeing it.
    void RemoveComponent(TComponent *component);
    /// Frees every owned component, last-created first; those marked csFreeNotification are
    /// announced (Notification opRemove) to this component and the others first.
    void DestroyComponents();
    /// Marks the component as being destroyed (its children are marked as they are freed).
    void Destroying();

    /// Asks to be told (Notification opRemove) when `component` is freed, and tells it likewise;
    /// marks this component csFreeNotification, so its owner announces it when freeing it.
    void FreeNotification(TComponent *component);
    /// Withdraws a FreeNotification in both directions.
    void RemoveFreeNotification(TComponent *component);

    /// Marks this component (and, by default, every owned component) as designed or not.
    void SetDesigning(bool designing, bool setChildren = true);

    /// Reads the component's properties and children from a form; a class that must act once
    /// its body is read (before references are fixed up) overrides it and calls inherited first.
    virtual void ReadState(TReader &reader);
    /// Streams the design position of a component that is not a control as Left and Top.
    void DefineProperties(TFiler &filer) override;
    /// The design position: left in the low 16 bits, top in the high 16 bits.
    int32_t DesignInfo() const { return designInfo_; }
    /// Sets DesignInfo.
    void SetDesignInfo(int32_t info) { designInfo_ = info; }

    /// Runs after the form that holds the component has been read and its references fixed up;
    /// the base clears csLoading.
    virtual void Loaded();
    /// Tells of a component inserted into or removed from the owner tree, or freed; the base
    /// passes it on to every owned component.
    virtual void Notification(TComponent *component, TOperation operation);

    /// Whether the component is streamed inside a parent component rather than its owner.
    virtual bool HasParent() const { return false; }
    virtual TComponent *GetParentComponent() const { return nullptr; }
    /// Sets the parent a form nests the component in; the base ignores it.
    virtual void SetParentComponent(TComponent *) {}
    /// Lists the components streamed inside this one: for the root, the owned components
    /// without a parent.
    virtual void GetChildren(const std::function<void(TComponent *)> &proc, TComponent *root);

    TPersistent *GetOwner() const override { return owner_; }
    std::string GetNamePath() const override { return name_; }

protected:
    /// Raises EComponentError when `component` (owned by this one) may not take the new name.
    virtual void ValidateRename(TComponent *component, const std::string &currentName,
                                const std::string &newName);

private:
    friend class TReader;
    friend class TWriter;

    void SetState(TComponentStateItem item, bool on);
    void SetReference(bool enable);
    void Insert(TComponent *component);
    void Remove(TComponent *component);
    void RemoveNotification(TComponent *component);
    // Adds an owned component to, or takes it from, the index by name.
    void IndexName(TComponent *component, bool add);

    TComponent *owner_;
    std::string name_;
    intptr_t tag_ = 0;
    int32_t designInfo_ = 0;
    TComponentState state_;
    std::vector<TComponent *> components_;
    // The named owned components by lower-case name, so lookups stay constant-time in forms
    // with thousands of siblings.
    std::unordered_map<std::string, TComponent *> byName_;
    std::vector<TComponent *> freeNotifies_;
};

/// True for a valid identifier: a letter or '_' followed by letters, digits and '_'.
bool IsValidIdent(std::string_view text);

/// The component a dotted path of names reaches from `root` ("sg1", "Panel.Button"); a path may
/// start with the root's own name. Null when a segment is missing.
TComponent *FindComponentPath(TComponent &root, std::string_view path);

} // namespace platform
