// Class descriptions: name, parent, factory, published properties, methods and fields; the
// class registry that forms find classes in.
#pragma once

#include "platform/rtl/TypeInfo.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TObject;

/// What a class description is made from; ClassBuilder<T> fills it.
struct ClassParts {
    using Factory = TObject *(*)(TObject *argument);
    std::string Name;
    const TClass *Parent = nullptr;
    Factory Make = nullptr;
    std::vector<TPropInfo> Properties;
    std::vector<TPublishedMethod> Methods;
    std::vector<TPublishedField> Fields;
};

/// Description of one class: name, parent, factory, published properties, methods and fields.
class TClass {
public:
    explicit TClass(const ClassParts &parts);
    TClass(const TClass &) = delete;
    TClass &operator=(const TClass &) = delete;

    const std::string &Name() const { return name_; }
    const TClass *Parent() const { return parent_; }

    /// True for this class and every class derived from it.
    bool InheritsFrom(const TClass &other) const;
    /// True when this class or an ancestor has the name (ASCII case-insensitive).
    bool InheritsFrom(std::string_view className) const;

    /// True when instances can be made from the description (the class is not abstract).
    bool CanCreate() const { return make_ != nullptr; }
    /// Makes an instance with Create<T>: a component from its owner, a collection item from its
    /// collection, anything else without argument. Raises EInvalidOperation when abstract.
    TObject *NewInstance(TObject *argument) const;

    /// Published properties, ancestors' first, each class's in declaration order; a property a
    /// descendant declares again keeps its ancestor's place.
    const std::vector<const TPropInfo *> &Properties() const { return declared_; }
    /// Published properties sorted by name, ASCII case-insensitive.
    const std::vector<const TPropInfo *> &PropList() const { return sorted_; }
    /// The property of that name (case-insensitive), or null.
    const TPropInfo *FindProperty(std::string_view name) const;

    /// The published method of that name here or in an ancestor, or null.
    const TPublishedMethod *FindMethod(std::string_view name) const;
    /// The published method with that code, or null.
    const TPublishedMethod *FindMethod(const TMethodCode &code) const;

    /// The published field of that name here or in an ancestor, or null.
    const TPublishedField *FindField(std::string_view name) const;
    /// The class of a published field with that class name, or null.
    const TClass *FindFieldClass(std::string_view className) const;

private:
    template <class Entry, class Match>
    const Entry *FindUp(std::vector<Entry> TClass::*list, Match match) const;

    std::string name_;
    const TClass *parent_;
    ClassParts::Factory make_;
    std::vector<TPropInfo> ownProperties_;
    std::vector<TPublishedMethod> methods_;
    std::vector<TPublishedField> fields_;
    std::vector<const TPropInfo *> declared_, sorted_;
};

/// Makes a class findable by name when forms are read.
void RegisterClass(const TClass &cls);
/// Registers several classes.
void RegisterClasses(std::initializer_list<const TClass *> classes);
/// Removes a class from the registry.
void UnRegisterClass(const TClass &cls);
/// Every registered class, in the order of registration.
std::vector<const TClass *> RegisteredClasses();
/// The registered class of that name (case-insensitive), or null.
const TClass *GetClass(std::string_view name);
/// The registered class of that name; raises EClassNotFound "Class X not found".
const TClass &FindClass(std::string_view name);

} // namespace platform
