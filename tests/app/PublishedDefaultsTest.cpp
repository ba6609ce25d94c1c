// Every published property of every registered class survives a write and a read once it is
// set away from what the class's constructor gives it. A value equal to the declared default is
// left out of the form, so a default that differs from the constructor's value loses the setting.
#include "tests/support/Owned.h"

#include "platform/controls/Form.h"
#include "platform/rtl/Class.h"
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PropAccess.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace platform;

// Finds the object that holds a property, in a root of the class under test.
using LocateHolder = std::function<TPersistent *(TComponent &root)>;

// One published property reached from a registered class, with the value a fresh root gives it.
struct DefaultsCase {
    const TClass *rootClass;
    std::string path; // dotted from the root; a collection's first item as "Name[0]."
    LocateHolder holder;
    const TPropInfo *prop;
    TPropValue fresh;
    bool keptMismatch; // its declared default differs from the fresh value on purpose
};

// Nested objects deeper than this are not followed (a safety net against cycles).
constexpr int kMaxDefaultsDepth = 6;

std::string DefaultsValueText(const TPropValue &v) {
    if (const auto *i = std::get_if<int64_t>(&v))
        return std::to_string(*i);
    if (const auto *d = std::get_if<double>(&v)) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", *d);
        return text;
    }
    if (const auto *s = std::get_if<std::string>(&v))
        return "'" + *s + "'";
    return "?";
}

// Declared defaults that differ from the constructor's value on purpose: stored layouts carry
// the constructor's value, which is written because it differs, and leave the default out.
struct KeptMismatch {
    const char *className;
    const char *property;
};
constexpr KeptMismatch kKeptMismatches[] = {{"TAdvSmoothTabSettings", "StartMargin"}};

bool IsKeptMismatch(const TPersistent &holder, const TPropInfo &prop) {
    return std::any_of(
        std::begin(kKeptMismatches), std::end(kKeptMismatches), [&](const KeptMismatch &m) {
            return holder.ClassType().Name() == m.className && prop.Name == m.property;
        });
}

// Gathers the settable properties of the object `locate` finds in `probe`, and of the objects
// it holds. Skipped by kind: references to components (they name another component of a form,
// not a value of this one) and events (they bind to a form's published methods, which a lone
// component has none of). Skipped by declaration: read-only properties (nothing to set) and
// those declared never stored (derived from others, as a list box's ItemIndex from its items).
void GatherDefaultsCases(const TClass &rootClass, TComponent &probe, const std::string &path,
                         const LocateHolder &locate, int depth, std::vector<DefaultsCase> &out,
                         std::set<const TClass *> &reached) {
    TPersistent &holder = *locate(probe);
    reached.insert(&holder.ClassType());
    // An auto-sized control takes its size from its content again once it is read.
    const TPropInfo *autoSize = holder.ClassType().FindProperty("AutoSize");
    const bool sizedByContent = autoSize && GetOrdProp(holder, *autoSize) != 0;
    for (const TPropInfo *prop : holder.ClassType().Properties()) {
        const TTypeKind kind = prop->Type.Kind;
        if (kind == TTypeKind::tkMethod ||
            (sizedByContent && (prop->Name == "Width" || prop->Name == "Height")))
            continue;
        if (kind != TTypeKind::tkClass) {
            if (IsWritable(*prop) && prop->StoredConst)
                out.push_back({&rootClass, path + prop->Name, locate, prop, prop->Get(holder),
                               IsKeptMismatch(holder, *prop)});
            continue;
        }
        TObject *value = GetObjectProp(holder, *prop);
        if (depth >= kMaxDefaultsDepth || dynamic_cast<TComponent *>(value))
            continue;
        LocateHolder inner;
        std::string innerPath = path + prop->Name + ".";
        if (dynamic_cast<TCollection *>(value)) {
            // The first item stands for its class; one is added where the owner makes none.
            inner = [locate, prop](TComponent &root) -> TPersistent * {
                auto *items = static_cast<TCollection *>(GetObjectProp(*locate(root), *prop));
                return items->Count() > 0 ? items->Items(0) : items->Add();
            };
            innerPath = path + prop->Name + "[0].";
        } else if (dynamic_cast<TPersistent *>(value)) {
            inner = [locate, prop](TComponent &root) -> TPersistent * {
                return static_cast<TPersistent *>(GetObjectProp(*locate(root), *prop));
            };
        } else {
            continue;
        }
        GatherDefaultsCases(rootClass, probe, innerPath, inner, depth + 1, out, reached);
    }
}

// Values away from the fresh one: the declared default where it differs (the value a
// mismatched default loses, unless it is kept on purpose), a neighbour of each kind, and an
// empty string or a zero float, which the writer leaves out as well.
std::vector<TPropValue> AwayValues(const TPropInfo &prop, const TPropValue &fresh,
                                   bool keptMismatch) {
    const TTypeInfo &type = prop.Type;
    std::vector<TPropValue> values;
    const auto add = [&](TPropValue v) {
        if (std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(std::move(v));
    };
    if (const auto *c = std::get_if<int64_t>(&fresh)) {
        if (prop.Default && *prop.Default != *c && !keptMismatch)
            add(*prop.Default);
        if (type.Kind == TTypeKind::tkSet) {
            for (size_t bit = 0; bit < type.Enum->Names().size(); ++bit)
                add(int64_t(uint64_t(*c) ^ (uint64_t(1) << bit)));
        } else if (type.Kind == TTypeKind::tkEnumeration) {
            for (int64_t v = type.MinValue; v <= type.MaxValue; ++v)
                if (v != *c)
                    add(v);
        } else {
            if (*c < type.MaxValue || type.Kind == TTypeKind::tkInt64)
                add(*c + 1);
            if (*c > type.MinValue || type.Kind == TTypeKind::tkInt64)
                add(*c - 1);
        }
    } else if (const auto *d = std::get_if<double>(&fresh)) {
        if (*d != 0)
            add(0.0);
        add(*d == 2.5 ? 3.5 : 2.5);
    } else if (const auto *s = std::get_if<std::string>(&fresh)) {
        if (!s->empty())
            add(std::string());
        add(std::string(*s == "Qz" ? "Zq" : "Qz"));
    }
    return values;
}

// A fresh instance of the class under test, named, owned and (a control) placed on a form, as
// a stored form holds it; written alone as the root, it would write what it owns itself.
TComponent &MakeDefaultsSubject(const TClass &cls, TForm &form) {
    auto *subject = static_cast<TComponent *>(cls.NewInstance(&form));
    subject->SetName("Subject");
    if (auto *control = dynamic_cast<TControl *>(subject))
        control->SetParent(&form);
    return *subject;
}

// Sets one value in a fresh instance, writes it and reads the form into another fresh root.
// Returns what went wrong, or "" (also when the setter refuses or ignores the value).
std::string DefaultsRoundTrip(const DefaultsCase &c, const TPropValue &value) {
    const Owned<TForm> written = MakeOwned<TForm>(nullptr);
    TPersistent &holder = *c.holder(MakeDefaultsSubject(*c.rootClass, *written));
    try {
        if (const auto *i = std::get_if<int64_t>(&value))
            SetOrdProp(holder, *c.prop, *i);
        else if (const auto *d = std::get_if<double>(&value))
            SetFloatProp(holder, *c.prop, *d);
        else
            SetStrProp(holder, *c.prop, std::get<std::string>(value));
    } catch (const Exception &) {
        return ""; // outside the declared range
    }
    const TPropValue set = c.prop->Get(holder);
    if (DefaultsValueText(set) == DefaultsValueText(c.fresh))
        return "";
    const std::string form = WriteComponentText(*written);
    const std::string where = c.rootClass->Name() + "." + c.path + ": set " +
                              DefaultsValueText(set) + " (fresh " + DefaultsValueText(c.fresh) +
                              "), ";
    const Owned<TForm> read = MakeOwned<TForm>(nullptr);
    try {
        LoadForm(*read, form);
    } catch (const Exception &e) {
        return where + "the form does not read: " + e.Message();
    }
    TComponent *subject = read->FindComponent("Subject");
    if (!subject)
        return where + "the form reads no component";
    const TPropValue back = c.prop->Get(*c.holder(*subject));
    if (DefaultsValueText(back) == DefaultsValueText(set))
        return "";
    return where + "read back " + DefaultsValueText(back);
}

TEST(PublishedDefaults, EveryPropertySetAwayFromItsFreshValueSurvivesAWriteAndARead) {
    ASSERT_NE(nullptr, GetClass("TButton")) << "the program's classes are not registered";
    std::vector<DefaultsCase> cases;
    std::set<const TClass *> reached;
    const std::vector<const TClass *> registered = RegisteredClasses();
    for (const TClass *cls : registered) {
        if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate())
            continue; // collection items are reached through their owners
        const Owned<TForm> probe = MakeOwned<TForm>(nullptr);
        GatherDefaultsCases(
            *cls, MakeDefaultsSubject(*cls, *probe), "",
            [](TComponent &root) -> TPersistent * { return &root; }, 0, cases, reached);
    }
    for (const TClass *cls : registered)
        EXPECT_TRUE(reached.count(cls)) << cls->Name() << " is reached by no registered owner";

    std::string failures;
    for (const DefaultsCase &c : cases)
        for (const TPropValue &value : AwayValues(*c.prop, c.fresh, c.keptMismatch))
            if (const std::string failure = DefaultsRoundTrip(c, value); !failure.empty())
                failures += failure + "\n";
    EXPECT_TRUE(failures.empty()) << failures;
}

} // namespace
