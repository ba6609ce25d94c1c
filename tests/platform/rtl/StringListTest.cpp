#include "platform/rtl/StringList.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/List.h"
#include "platform/rtl/Reader.h"
#include "platform/rtl/Writer.h"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class ChangeCounter : public TObject {
public:
    void Changed(TObject *) { ++count; }
    int count = 0;
};

std::string Joined(const TStrings &s) {
    std::string out;
    for (int i = 0; i < s.Count(); ++i)
        out += s[i] + "|";
    return out;
}

} // namespace

TEST(List, IndexesAndBounds) {
    int a = 1, b = 2, c = 3;
    TList list;
    EXPECT_EQ(0, list.Add(&a));
    list.Add(&c);
    list.Insert(1, &b);
    EXPECT_EQ(&b, list.Items(1));
    EXPECT_EQ(2, list.IndexOf(&c));
    EXPECT_EQ(0, list.Remove(&a));
    EXPECT_EQ(-1, list.Remove(&a));
    list.Exchange(0, 1);
    EXPECT_EQ(&c, list.First());
    EXPECT_THROW(list.Items(2), EListError);
    EXPECT_THROW(list.Insert(3, &a), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    list.Clear();
    EXPECT_THROW(list.Last(), EListError);
}

TEST(StringList, EditingTextAndChangeNotices) {
    ChangeCounter counter;
    TStringList list;
    list.OnChange = TNotifyEvent(&counter, &ChangeCounter::Changed);
    list.Add("one");
    list.Insert(0, "zero");
    list.AddObject("two", &counter);
    EXPECT_EQ(3, counter.count);
    EXPECT_EQ("zero|one|two|", Joined(list));
    EXPECT_EQ(&counter, list.Objects(2));
    EXPECT_EQ(2, list.IndexOfObject(&counter));
    EXPECT_EQ(1, list.IndexOf("ONE"));
    EXPECT_EQ(-1, list.IndexOf("three"));
    list.Delete(0);
    EXPECT_EQ("one\ntwo\n", list.Text());
    EXPECT_THROW(list.Get(2), EListError);
    EXPECT_THROW(list.Insert(5, "x"), EListError);

    counter.count = 0;
    list.BeginUpdate();
    list.SetText("a\r\nb\nc\rd");
    list.Add("e");
    EXPECT_EQ(0, counter.count);
    list.EndUpdate();
    EXPECT_EQ(1, counter.count);
    EXPECT_EQ("a|b|c|d|e|", Joined(list));
    list.SetText("");
    EXPECT_EQ(0, list.Count());

    // Sorting what needs no sorting is no change.
    counter.count = 0;
    list.SetSorted(true);
    list.Add("b");
    list.Add("a");
    list.Sort();
    EXPECT_EQ(2, counter.count);
    EXPECT_EQ("a|b|", Joined(list));
}

TEST(StringList, SortedListsKeepTheirOrder) {
    TStringList list;
    for (const char *s : {"pear", "Apple", "fig", "apple"})
        list.Add(s);
    list.SetSorted(true);
    EXPECT_EQ("Apple|apple|fig|pear|", Joined(list));
    EXPECT_EQ(2, list.Add("banana"));
    int index = -1;
    EXPECT_TRUE(list.Find("FIG", index));
    EXPECT_EQ(3, index);
    EXPECT_FALSE(list.Find("cherry", index));
    EXPECT_EQ(3, index);
    EXPECT_EQ(4, list.IndexOf("pear"));
    // A string list's refusals are its own error class, with the library's texts.
    const std::pair<std::function<void()>, std::string> refusals[] = {
        {[&] { list.Insert(0, "x"); }, "Operation not allowed on sorted list"},
        {[&] { list.Put(0, "x"); }, "Operation not allowed on sorted list"},
        {[&] { list.Delete(5); }, "List index out of bounds (5)"},
        {[&] { list.Objects(-1); }, "List index out of bounds (-1)"},
    };
    for (const auto &[call, text] : refusals) {
        try {
            call();
            ADD_FAILURE() << text;
        } catch (const EStringListError &e) {
            EXPECT_EQ(text, e.Message());
        }
    }

    TStringList copy;
    copy.Assign(&list);
    EXPECT_EQ(Joined(list), Joined(copy));
}

TEST(StringList, SortedListsTreatDuplicatesAsSet) {
    // Adding "B" to a sorted list of "a", "b", "c".
    const struct {
        TDuplicates duplicates;
        bool caseSensitive;
        const char *joined;
        int indexOfCapital;
    } cases[] = {
        {dupIgnore, false, "a|b|c|", 1},   // the default: nothing added, the existing index
        {dupAccept, false, "a|B|b|c|", 1}, // the newest of equal strings stands first
        {dupIgnore, true, "B|a|b|c|", 0},  // "B" differs from "b" and sorts before "a"
    };
    for (const auto &c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        list.SetCaseSensitive(c.caseSensitive);
        for (const char *s : {"c", "a", "b"})
            list.Add(s);
        EXPECT_EQ(c.indexOfCapital, list.Add("B")) << c.joined;
        EXPECT_EQ(c.joined, Joined(list));
    }
    TStringList defaults;
    EXPECT_EQ(dupIgnore, defaults.Duplicates());
    EXPECT_FALSE(defaults.CaseSensitive());

    TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(dupError);
    strict.Add("one");
    try {
        strict.Add("ONE");
        ADD_FAILURE() << "no error";
    } catch (const EListError &e) {
        EXPECT_EQ("String list does not allow duplicates", e.Message());
    }
    EXPECT_EQ(1, strict.Count());
}

TEST(StringList, AcceptedDuplicateObjectIsTheOneFound) {
    TObject first, second, third;
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    list.Add("m");
    EXPECT_EQ(1, list.AddObject("x", &first));
    EXPECT_EQ(0, list.Add("a"));
    EXPECT_EQ(2, list.AddObject("X", &second));
    EXPECT_EQ(2, list.AddObject("x", &third));
    EXPECT_EQ("a|m|x|X|x|", Joined(list));
    int index = -1;
    ASSERT_TRUE(list.Find("x", index));
    EXPECT_EQ(2, index);
    EXPECT_EQ(&third, list.Objects(list.IndexOf("X")));
    EXPECT_EQ(&second, list.Objects(3));
    EXPECT_EQ(&first, list.Objects(4));
}

TEST(StringList, CaseSensitivityGovernsLookupAndOrder) {
    TStringList list;
    list.SetText("beta\nAlpha\nalpha");
    list.SetCaseSensitive(true);
    EXPECT_EQ(-1, list.IndexOf("BETA"));
    EXPECT_EQ(2, list.IndexOf("alpha"));
    list.SetSorted(true);
    EXPECT_EQ("Alpha|alpha|beta|", Joined(list));
    list.SetCaseSensitive(false);
    EXPECT_EQ(2, list.IndexOf("BETA"));
    // Without regard to case, letters compare as capitals: "_" and "^" sort after them.
    list.SetText("b_\nB^\nbz\nBA\nb");
    EXPECT_EQ("b|BA|bz|B^|b_|", Joined(list));
    // Unsorted lists keep duplicates whatever Duplicates says.
    TStringList plain;
    plain.SetDuplicates(dupError);
    plain.Add("x");
    EXPECT_EQ(1, plain.Add("x"));
}

namespace {

// A component with a string list property, as a list box stores its items.
class TItemsHolder : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;
    ~TItemsHolder() override { Free(items_); }
    TStringList *Items() const { return items_; }

private:
    TStringList *items_ = Create<TStringList>();
};

PLATFORM_DESCRIBE(TItemsHolder, .Property("Items", &TItemsHolder::Items))

} // namespace

TEST(StringList, FormsStoreTheStringsAsAList) {
    TItemsHolder *holder = Create<TItemsHolder>(nullptr);
    holder->Items()->SetText("Default\nhw:0,0\nit's");
    const std::string text = WriteComponentText(*holder);
    EXPECT_NE(std::string::npos, text.find("Items.Strings = (\n")) << text;
    TItemsHolder *copy = Create<TItemsHolder>(nullptr);
    copy->Items()->Add("replaced");
    LoadForm(*copy, text);
    EXPECT_EQ("Default|hw:0,0|it's|", Joined(*copy->Items()));
    Free(holder);
    Free(copy);
    TItemsHolder *empty = Create<TItemsHolder>(nullptr);
    EXPECT_EQ(std::string::npos, WriteComponentText(*empty).find("Strings"));
    Free(empty);
}
