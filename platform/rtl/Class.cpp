#include "platform/rtl/Class.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Object.h"

#include <algorithm>
#include <mutex>

namespace platform {

TClass::TClass(const ClassParts &parts)
    : name_(parts.Name), parent_(parts.Parent), make_(parts.Make), ownProperties_(parts.Properties),
      methods_(parts.Methods), fields_(parts.Fields) {
    if (parent_)
        declared_ = parent_->declared_;
    for (const TPropInfo &p : ownProperties_) {
        auto same = std::find_if(declared_.begin(), declared_.end(),
                                 [&](const TPropInfo *q) { return SameText(q->Name, p.Name); });
        if (same != declared_.end())
            *same = &p;
        else
            declared_.push_back(&p);
    }
    sorted_ = declared_;
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const TPropInfo *a, const TPropInfo *b) {
        return CompareText(a->Name, b->Name) < 0;
    });
}

bool TClass::InheritsFrom(const TClass &other) const {
    for (const TClass *c = this; c; c = c->parent_)
        if (c == &other)
            return true;
    return false;
}

bool TClass::InheritsFrom(std::string_view className) const {
    for (const TClass *c = this; c; c = c->parent_)
        if (SameText(c->name_, className))
            return true;
    return false;
}

TObject *TClass::NewInstance(TObject *argument) const {
    if (!make_)
        throw EInvalidOperation("Cannot create an instance of the abstract class " + name_);
    return make_(argument);
}

const TPropInfo *TClass::FindProperty(std::string_view name) const {
    for (const TPropInfo *p : declared_)
        if (SameText(p->Name, name))
            return p;
    return nullptr;
}

// The first entry of `list` that matches, in this class or the nearest ancestor.
template <class Entry, class Match>
const Entry *TClass::FindUp(std::vector<Entry> TClass::*list, Match match) const {
    for (const TClass *c = this; c; c = c->parent_)
        for (const Entry &e : c->*list)
            if (match(e))
                return &e;
    return nullptr;
}

const TPublishedMethod *TClass::FindMethod(std::string_view name) const {
    return FindUp(&TClass::methods_,
                  [&](const TPublishedMethod &m) { return SameText(m.Name, name); });
}

const TPublishedMethod *TClass::FindMethod(const TMethodCode &code) const {
    return FindUp(&TClass::methods_, [&](const TPublishedMethod &m) { return m.Code == code; });
}

const TPublishedField *TClass::FindField(std::string_view name) const {
    return FindUp(&TClass::fields_,
                  [&](const TPublishedField &f) { return SameText(f.Name, name); });
}

const TClass *TClass::FindFieldClass(std::string_view className) const {
    const TPublishedField *field = FindUp(&TClass::fields_, [&](const TPublishedField &f) {
        return SameText(f.ClassType().Name(), className);
    });
    return field ? &field->ClassType() : nullptr;
}

namespace {

struct ClassRegistry {
    std::mutex mutex;
    std::vector<const TClass *> classes;
};

ClassRegistry &TheClassRegistry() {
    static ClassRegistry registry;
    return registry;
}

} // namespace

void RegisterClass(const TClass &cls) {
    ClassRegistry &r = TheClassRegistry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.classes.begin(), r.classes.end(), &cls) == r.classes.end())
        r.classes.push_back(&cls);
}

void RegisterClasses(std::initializer_list<const TClass *> classes) {
    for (const TClass *c : classes)
        RegisterClass(*c);
}

void UnRegisterClass(const TClass &cls) {
    ClassRegistry &r = TheClassRegistry();
    std::lock_guard lock(r.mutex);
    std::erase(r.classes, &cls);
}

std::vector<const TClass *> RegisteredClasses() {
    ClassRegistry &r = TheClassRegistry();
    std::lock_guard lock(r.mutex);
    return r.classes;
}

const TClass *GetClass(std::string_view name) {
    ClassRegistry &r = TheClassRegistry();
    std::lock_guard lock(r.mutex);
    for (const TClass *c : r.classes)
        if (SameText(c->Name(), name))
            return c;
    return nullptr;
}

const TClass &FindClass(std::string_view name) {
    if (const TClass *c = GetClass(name))
        return *c;
    throw EClassNotFound("Class " + std::string(name) + " not found");
}

} // namespace platform
