#include "platform/rtl/Component.h"

#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/List.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>

namespace platform {

PLATFORM_DESCRIBE(TComponent, .Property("Name", &TComponent::Name, &TComponent::SetName)
                                  .Stored(false)
                                  .Property("Tag", &TComponent::Tag, &TComponent::SetTag)
                                  .Default(intptr_t(0)))

TComponent::TComponent(TComponent *owner) : owner_(owner) {}

void TComponent::AfterConstruction() {
    TPersistent::AfterConstruction();
    TComponent *owner = owner_;
    owner_ = nullptr;
    if (owner)
        owner->InsertComponent(this);
}

void TComponent::BeforeDestruction() {
    TPersistent::BeforeDestruction();
    Destroying();
}

TComponent::~TComponent() {
    Destroying();
    while (!freeNotifies_.empty()) {
        TComponent *other = freeNotifies_.back();
        freeNotifies_.pop_back();
        std::erase(other->freeNotifies_, this);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetState(TComponentStateItem item, bool on) {
    if (on)
        state_.Include(item);
    else
        state_.Exclude(item);
}

void TComponent::Destroying() {
    if (state_.Contains(csDestroying))
        return;
    SetState(csDestroying, true);
    // What a component owns goes with it: it is being destroyed from now on too.
    for (TComponent *component : components_)
        component->Destroying();
}

void TComponent::SetName(const std::string &name) {
    if (name == name_)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_)
        owner_->ValidateRename(this, name_, name);
    SetReference(false);
    if (owner_)
        owner_->IndexName(this, false);
    name_ = name;
    if (owner_)
        owner_->IndexName(this, true);
    SetReference(true);
}

void TComponent::ValidateRename(TComponent *component, const std::string &currentName,
                                const std::string &newName) {
    if (component && !SameText(currentName, newName) && component->owner_ == this &&
        FindComponent(newName))
        throw EComponentError("A component named " + newName + " already exists");
}

// Stores this component into (or clears) the owner's published field of the same name.
void TComponent::SetReference(bool enable) {
    if (!owner_ || name_.empty() || owner_->state_.Contains(csDestroying))
        return;
    if (const TPublishedField *field = owner_->ClassType().FindField(name_))
        field->Set(*owner_, enable ? this : nullptr);
}

TComponent *TComponent::Components(int index) const {
    CheckListIndex(index, ComponentCount());
    return components_[size_t(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_)
        return -1;
    const auto &list = owner_->components_;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

namespace {

std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char &ch : key)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return key;
}

} // namespace

TComponent *TComponent::FindComponent(std::string_view name) const {
    if (name.empty())
        return nullptr;
    const auto it = byName_.find(NameKey(name));
    return it == byName_.end() ? nullptr : it->second;
}

void TComponent::IndexName(TComponent *component, bool add) {
    if (component->name_.empty())
        return;
    const std::string key = NameKey(component->name_);
    if (add)
        byName_.emplace(key, component);
    else if (const auto it = byName_.find(key); it != byName_.end() && it->second == component)
        byName_.erase(it);
}

void TComponent::Insert(TComponent *component) {
    components_.push_back(component);
    component->owner_ = this;
    IndexName(component, true);
}

void TComponent::Remove(TComponent *component) {
    IndexName(component, false);
    // Components go last-made first: searching from the back keeps that linear.
    const auto it = std::find(components_.rbegin(), components_.rend(), component);
    if (it != components_.rend())
        components_.erase(std::next(it).base());
    component->owner_ = nullptr;
}

void TComponent::InsertComponent(TComponent *component) {
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    ValidateRename(component, "", component->name_);
    Insert(component);
    component->SetReference(true);
    if (state_.Contains(csDesigning))
        component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent *component) {
    Notification(component, opRemove);
    component->SetReference(false);
    Remove(component);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent *last = components_.back();
        // Another component may hold it, even a sibling: it asked to hear of it.
        if (last->state_.Contains(csFreeNotification))
            RemoveComponent(last);
        else
            Remove(last);
        Free(last);
    }
}

void TComponent::RemoveNotification(TComponent *component) {
    std::erase(component->freeNotifies_, this);
    std::erase(freeNotifies_, component);
}

void TComponent::FreeNotification(TComponent *component) {
    if (!component)
        return;
    SetState(csFreeNotification, true);
    // Components of one owner hear of each other through the owner.
    if (component == this || (owner_ && component->owner_ == owner_))
        return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
        freeNotifies_.push_back(component);
        component->freeNotifies_.push_back(this);
        component->SetState(csFreeNotification, true);
    }
}

void TComponent::RemoveFreeNotification(TComponent *component) {
    if (component)
        RemoveNotification(component);
}

void TComponent::SetDesigning(bool designing, bool setChildren) {
    SetState(csDesigning, designing);
    if (setChildren)
        for (TComponent *c : components_)
            c->SetDesigning(designing);
}

void TComponent::ReadState(TReader &reader) {
    reader.ReadData(this);
}

void TComponent::DefineProperties(TFiler &filer) {
    inherited::DefineProperties(filer);
    // Left in the low half, Top in the high half, each a signed 16-bit number.
    for (const int shift : {0, 16}) {
        const int16_t value = int16_t(uint32_t(designInfo_) >> shift);
        filer.DefineProperty(
            shift == 0 ? "Left" : "Top",
            [this, shift](TReader &reader) {
                const uint32_t mask = 0xFFFFu << shift;
                const uint32_t half = (uint32_t(reader.ReadInteger()) & 0xFFFFu) << shift;
                designInfo_ = int32_t((uint32_t(designInfo_) & ~mask) | half);
            },
            [value](TWriter &writer) { writer.WriteInteger(value); }, value != 0);
    }
}

void TComponent::Loaded() {
    SetState(csLoading, false);
}

void TComponent::Notification(TComponent *component, TOperation operation) {
    if (operation == opRemove && component)
        RemoveFreeNotification(component);
    // A form read adds thousands of siblings: telling each of every other would be quadratic.
    if (operation == opInsert && state_.Contains(csReading))
        return;
    // A handler may free components: re-check the bound on every step.
    for (size_t i = components_.size(); i-- > 0;)
        if (i < components_.size())
            components_[i]->Notification(component, operation);
}

void TComponent::GetChildren(const std::function<void(TComponent *)> &proc, TComponent *root) {
    if (root != this)
        return;
    for (TComponent *c : std::vector<TComponent *>(components_))
        if (!c->HasParent())
            proc(c);
}

bool IsValidIdent(std::string_view text) {
    const auto alpha = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (text.empty() || !alpha(text[0]))
        return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

TComponent *FindComponentPath(TComponent &root, std::string_view path) {
    const auto walk = [](TComponent *c, std::string_view rest) {
        for (size_t dot = 0; c && dot != std::string_view::npos; rest = rest.substr(dot + 1)) {
            dot = rest.find('.');
            c = c->FindComponent(rest.substr(0, dot)); // an empty segment finds nothing
        }
        return c;
    };
    if (path.empty())
        return nullptr;
    if (TComponent *found = walk(&root, path))
        return found;
    const size_t dot = path.find('.');
    if (SameText(path.substr(0, dot), root.Name()))
        return dot == std::string_view::npos ? &root : walk(&root, path.substr(dot + 1));
    return nullptr;
}

} // namespace platform
