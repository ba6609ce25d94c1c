#include "tests/platform/rtl/Fixtures.h"

#include "platform/rtl/Class.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PropAccess.h"

#include <gtest/gtest.h>

using namespace rtltest;

namespace {

std::vector<std::string> Names(const std::vector<const TPropInfo *> &props) {
    std::vector<std::string> names;
    for (const TPropInfo *p : props)
        names.push_back(p->Name);
    return names;
}

} // namespace

TEST(ClassDescription, NamesParentsAndInheritance) {
    const TClass &form = TTestForm::StaticClass();
    EXPECT_EQ("TTestForm", form.Name());
    EXPECT_EQ(&TWidget::StaticClass(), form.Parent());
    EXPECT_TRUE(form.InheritsFrom("tcomponent"));
    EXPECT_TRUE(form.InheritsFrom(TPersistent::StaticClass()));
    EXPECT_FALSE(TWidget::StaticClass().InheritsFrom("TTestForm"));
    TTestForm *made = dynamic_cast<TTestForm *>(form.NewInstance(nullptr));
    ASSERT_TRUE(made);
    EXPECT_EQ("TTestForm", made->ClassName());
    Free(made);
    EXPECT_THROW(TCollection::StaticClass().NewInstance(nullptr), EInvalidOperation);
}

TEST(ClassDescription, PropertiesInDeclarationAndSortedOrder) {
    const TClass &widget = TWidget::StaticClass();
    const std::vector<std::string> declared{
        "Name",  "Tag", "Size",    "Level",  "Enabled", "Shape", "Icons",    "Frequency", "gain",
        "Stamp", "Big", "Caption", "Letter", "Buddy",   "Font",  "Sections", "OnClick"};
    EXPECT_EQ(declared, Names(widget.Properties()));
    const std::vector<std::string> sorted{
        "Big",   "Buddy", "Caption", "Enabled",  "Font",  "Frequency", "gain",  "Icons", "Letter",
        "Level", "Name",  "OnClick", "Sections", "Shape", "Size",      "Stamp", "Tag"};
    EXPECT_EQ(sorted, Names(widget.PropList()));

    struct Expect {
        const char *name;
        TTypeKind kind;
        const char *typeName;
    };
    for (const Expect &e : {Expect{"Size", TTypeKind::tkInteger, "Integer"},
                            {"Level", TTypeKind::tkInteger, "Byte"},
                            {"Enabled", TTypeKind::tkEnumeration, "Boolean"},
                            {"Shape", TTypeKind::tkEnumeration, "TShape"},
                            {"Icons", TTypeKind::tkSet, "set of TBorderIcon"},
                            {"gain", TTypeKind::tkFloat, "Single"},
                            {"Stamp", TTypeKind::tkFloat, "TDateTime"},
                            {"Big", TTypeKind::tkInt64, "Int64"},
                            {"Letter", TTypeKind::tkWChar, "Char"},
                            {"Font", TTypeKind::tkClass, ""},
                            {"OnClick", TTypeKind::tkMethod, "TMethod"}}) {
        const TPropInfo *p = widget.FindProperty(e.name);
        ASSERT_TRUE(p) << e.name;
        EXPECT_EQ(e.kind, p->Type.Kind) << e.name;
        EXPECT_EQ(e.typeName, p->Type.Name) << e.name;
    }
    EXPECT_EQ(&TFont::StaticClass(), &widget.FindProperty("Font")->Type.ClassType());
    EXPECT_EQ(widget.FindProperty("SIZE"), widget.FindProperty("size"));
    EXPECT_FALSE(widget.FindProperty("Missing"));
}

TEST(ClassDescription, AccessorsDefaultsAndStoredRules) {
    TWidget *w = Create<TWidget>(nullptr);
    const TClass &c = w->ClassType();
    SetOrdProp(*w, *c.FindProperty("Shape"), shTriangle);
    EXPECT_EQ(shTriangle, w->Shape);
    EXPECT_EQ("shTriangle", GetEnumName(c.FindProperty("Shape")->Type, w->Shape));
    EXPECT_EQ(2, GetEnumValue(c.FindProperty("Shape")->Type, "SHTRIANGLE"));
    EXPECT_THROW(SetOrdProp(*w, *c.FindProperty("Level"), 256), ERangeError);
    EXPECT_THROW(SetOrdProp(*w, *c.FindProperty("Shape"), 3), ERangeError);
    EXPECT_THROW(SetOrdProp(*w, *c.FindProperty("Icons"), 8), ERangeError);
    EXPECT_THROW(SetFloatProp(*w, *c.FindProperty("gain"), 1e39), ERangeError);
    EXPECT_THROW(SetStrProp(*w, *c.FindProperty("Size"), "x"), EPropertyError);
    EXPECT_THROW(SetObjectProp(*w, *c.FindProperty("Font"), nullptr), EPropertyError); // read-only
    EXPECT_THROW(SetObjectProp(*w, *c.FindProperty("Buddy"), w->Font), EPropertyError);

    EXPECT_EQ(3, c.FindProperty("Size")->Default);
    EXPECT_EQ(1, c.FindProperty("Icons")->Default);
    EXPECT_FALSE(c.FindProperty("Frequency")->Default);
    EXPECT_FALSE(IsStoredProp(*w, *c.FindProperty("Name")));
    EXPECT_TRUE(IsStoredProp(*w, *c.FindProperty("Caption")));
    w->Caption = "skip";
    EXPECT_FALSE(IsStoredProp(*w, *c.FindProperty("Caption")));

    TTestForm *form = Create<TTestForm>(nullptr);
    const TPublishedMethod *m = form->ClassType().FindMethod("buttonclick");
    ASSERT_TRUE(m);
    SetMethodProp(*w, *c.FindProperty("OnClick"), TMethod{m->Code, form, m->Signature});
    w->OnClick(w);
    EXPECT_EQ(std::vector<TObject *>{w}, form->clicks);
    EXPECT_EQ(TNotifyEvent(form, &TTestForm::ButtonClick), w->OnClick);
    EXPECT_EQ(m, form->ClassType().FindMethod(w->OnClick.Erased().Code));
    const TPublishedMethod *key = form->ClassType().FindMethod("KeyPress");
    EXPECT_THROW(
        SetMethodProp(*w, *c.FindProperty("OnClick"), TMethod{key->Code, form, key->Signature}),
        EPropertyError);
    Free(form);
    Free(w);
}

TEST(ClassRegistry, FindsRegisteredClassesByName) {
    RegisterFixtureClasses();
    EXPECT_EQ(&TPanel::StaticClass(), &FindClass("tpanel"));
    EXPECT_FALSE(GetClass("TNoSuchClass"));
    try {
        FindClass("TNoSuchClass");
        FAIL();
    } catch (const EClassNotFound &e) {
        EXPECT_EQ("Class TNoSuchClass not found", e.Message());
    }
}

TEST(Persistent, AssignBetweenUnrelatedClassesRaises) {
    TFont *font = Create<TFont>();
    TSections *sections = Create<TSections>(nullptr);
    try {
        font->Assign(sections);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ("Cannot assign a TSections to a TFont", e.Message());
    }
    EXPECT_THROW(font->Assign(nullptr), EConvertError);
    Free(sections);
    Free(font);
}
