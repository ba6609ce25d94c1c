#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

using namespace rtltest;

namespace {

TWidget *Named(TComponent *owner, const std::string &name) {
    TWidget *w = Create<TWidget>(owner);
    w->SetName(name);
    return w;
}

} // namespace

TEST(Component, OwnerFreesItsComponentsLastCreatedFirst) {
    g_events.clear();
    TTestForm *form = Create<TTestForm>(nullptr);
    form->SetName("Form1");
    Named(form, "a");
    TWidget *b = Named(form, "b");
    Named(b, "b1");
    Named(form, "c");
    EXPECT_EQ(3, form->ComponentCount());
    EXPECT_EQ(1, b->ComponentIndex());
    Free(form);
    EXPECT_EQ((std::vector<std::string>{"free Form1", "free c", "free b", "free b1", "free a"}),
              g_events);
}

TEST(Component, NamesAreValidatedAndBoundToPublishedFields) {
    TTestForm *form = Create<TTestForm>(nullptr);
    TWidget *w = Named(form, "widget2");
    EXPECT_EQ(w, form->widget2);
    TWidget *twin = Create<TWidget>(form);
    EXPECT_THROW(twin->SetName("WIDGET2"), EComponentError);
    Free(twin);
    EXPECT_THROW(w->SetName("2nd"), EComponentError);
    EXPECT_THROW(w->SetName("a.b"), EComponentError);
    w->SetName("Widget2"); // a change of case only is allowed
    EXPECT_EQ(w, form->FindComponent("WIDGET2"));
    w->SetName("other");
    EXPECT_EQ(nullptr, form->widget2);
    w->SetName("widget2");
    Free(w);
    EXPECT_EQ(nullptr, form->widget2);
    EXPECT_EQ(0, form->ComponentCount());
    Free(form);
}

TEST(Component, NotificationsReachOwnersAndFreeNotifiedComponents) {
    TTestForm *form = Create<TTestForm>(nullptr);
    TWidget *a = Named(form, "a");
    TWidget *b = Named(form, "b");
    a->Buddy = b;
    Free(b); // the owner passes the removal on to its other components
    EXPECT_EQ(nullptr, a->Buddy);

    TTestForm *other = Create<TTestForm>(nullptr);
    TWidget *far = Named(other, "far");
    a->Buddy = far;
    a->FreeNotification(far);
    Free(other);
    EXPECT_EQ(nullptr, a->Buddy);
    Free(form);
}

TEST(Component, StateFlagsAndPathLookup) {
    TTestForm *form = Create<TTestForm>(nullptr);
    form->SetName("Form1");
    TWidget *sg1 = Named(form, "sg1");
    TWidget *inner = Named(sg1, "inner");
    form->SetDesigning(true);
    EXPECT_TRUE(inner->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(Named(form, "late")->ComponentState().Contains(csDesigning));
    form->SetDesigning(false);
    EXPECT_FALSE(sg1->ComponentState().Contains(csDesigning));

    struct Case {
        const char *path;
        TComponent *expected;
    };
    for (const Case &c : {Case{"sg1", sg1},
                          {"SG1.inner", inner},
                          {"Form1.sg1.inner", inner},
                          {"Form1", form},
                          {"Form1.missing", nullptr},
                          {"sg1.", nullptr},
                          {"", nullptr},
                          {"inner", nullptr}})
        EXPECT_EQ(c.expected, FindComponentPath(*form, c.path)) << c.path;
    Free(form);
}

TEST(Collection, NotifiesAddedExtractingAndDeleting) {
    g_events.clear();
    TSections *sections = Create<TSections>(nullptr);
    auto add = [&](const char *caption) {
        auto *s = static_cast<TSection *>(sections->Add());
        s->Caption = caption;
        return s;
    };
    add("a");
    TSection *b = add("b");
    add("c");
    EXPECT_EQ(1, b->Index());
    b->SetIndex(2);
    EXPECT_EQ(b, sections->Items(2));
    EXPECT_THROW(sections->Items(3), EListError);
    sections->Delete(0);
    Free(b);
    TSections *copy = Create<TSections>(nullptr);
    add("d");
    copy->Assign(sections);
    EXPECT_EQ(2, copy->Count());
    sections->Assign(sections);
    EXPECT_EQ("d", static_cast<TSection *>(sections->Items(1))->Caption);
    sections->Clear();
    Free(copy);
    Free(sections);
    EXPECT_EQ((std::vector<std::string>{"cnAdded ", "cnAdded ", "cnAdded ", "cnDeleting a",
                                        "cnExtracting a", "cnExtracting b", "cnAdded ", "cnAdded ",
                                        "cnAdded ", "cnExtracting d", "cnExtracting c",
                                        "cnExtracting d", "cnExtracting c"}),
              g_events);
}

namespace {

// A widget that records, as it is freed, whether it still holds a buddy.
class TWatcher : public TWidget {
public:
    using TWidget::TWidget;
    ~TWatcher() override { g_events.push_back(Buddy ? "buddy held" : "buddy cleared"); }
};

// The message of the EListError that `action` raises, or "" when it raises none.
template <class Action> std::string ListError(Action action) {
    try {
        action();
    } catch (const EListError &e) {
        return e.Message();
    }
    return "";
}

} // namespace

TEST(Component, OwnerTellsSiblingsOfAFreeNotifiedComponentItFrees) {
    g_events.clear();
    TTestForm *form = Create<TTestForm>(nullptr);
    TWatcher *a = Create<TWatcher>(form);
    TWidget *b = Named(form, "b"); // made later, so freed first
    a->Buddy = b;
    b->FreeNotification(a);
    Free(form);
    EXPECT_EQ(1, std::count(g_events.begin(), g_events.end(), "buddy cleared"));
}

TEST(Component, IndexesOutsideTheListsRaiseListErrors) {
    TTestForm *form = Create<TTestForm>(nullptr);
    Named(form, "a");
    TSections *sections = form->Sections;
    sections->Add();
    TCollectionItem *last = sections->Add();
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"List index out of bounds (1)", [&] { form->Components(1); }},
        {"List index out of bounds (-1)", [&] { form->Components(-1); }},
        {"List index out of bounds (2)", [&] { sections->Items(2); }},
        {"List index out of bounds (2)", [&] { last->SetIndex(2); }},
        {"List index out of bounds (-1)", [&] { last->SetIndex(-1); }},
        {"List index out of bounds (4)", [&] { sections->Insert(4); }},
        {"", [&] { last->SetIndex(0); }},
    };
    for (const auto &[message, action] : cases)
        EXPECT_EQ(message, ListError(action));
    EXPECT_EQ(2, sections->Count()); // a failed Insert leaves no item behind
    EXPECT_EQ(last, sections->Items(0));
    EXPECT_EQ(2, sections->Insert(2)->Index());
    Free(form);
}

TEST(Persistent, NamePathsJoinTheOwnersPathOrFallBackToTheClassName) {
    TTestForm *form = Create<TTestForm>(nullptr);
    TWidget *w = Create<TWidget>(form);
    EXPECT_EQ("TSections", w->Sections->GetNamePath()); // an owner without a name
    w->SetName("w1");
    EXPECT_EQ("w1.Sections", w->Sections->GetNamePath());
    EXPECT_EQ("w1.Sections[0]", w->Sections->Add()->GetNamePath());
    rtltest::TFont *font = Create<rtltest::TFont>();
    TSections *loose = Create<TSections>(font); // no property of the owner holds it
    EXPECT_EQ("TSections", loose->GetNamePath());

    struct TOwned : TPersistent {
        TPersistent *owner = nullptr;
        TPersistent *GetOwner() const override { return owner; }
    } owned;
    owned.owner = w;
    EXPECT_EQ("w1.TPersistent", owned.GetNamePath());
    owned.owner = form; // no name
    EXPECT_EQ("TPersistent", owned.GetNamePath());
    Free(loose);
    Free(font);
    Free(form);
}
