#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Interfaces.h"
#include "platform/rtl/Method.h"

#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> g_log;

class Traced : public TObject {
public:
    ~Traced() override { g_log.push_back("destroyed"); }
    void AfterConstruction() override { g_log.push_back("after " + Kind()); }
    void BeforeDestruction() override { g_log.push_back("before " + Kind()); }
    virtual std::string Kind() const { return "base"; }
};

class TracedChild : public Traced {
public:
    std::string Kind() const override { return "child"; }
};

class Listener : public TObject {
public:
    void OnEvent(TObject *sender) { senders.push_back(sender); }
    void OnOther(TObject *) {}
    int Twice(int v) const { return 2 * v; }
    std::vector<TObject *> senders;
};

class IShape : public virtual IInterface {
public:
    virtual int Corners() const = 0;
};

class IRound : public virtual IInterface {};

class Square : public TInterfacedObject, public IShape {
public:
    explicit Square(bool *freed) : freed_(freed) {
        Ref<IShape> self(this); // a reference taken and dropped while constructing
    }
    ~Square() override { *freed_ = true; }
    int Corners() const override { return 4; }

private:
    bool *freed_;
};

} // namespace

TEST(Lifecycle, CreateAndFreeDispatchToTheMostDerivedClass) {
    g_log.clear();
    Free(Create<TracedChild>());
    EXPECT_EQ((std::vector<std::string>{"after child", "before child", "destroyed"}), g_log);
    Traced *p = nullptr;
    FreeAndNil(p); // null is allowed
}

TEST(MethodPointer, CopiesComparesAndCalls) {
    Listener a, b;
    TNotifyEvent none;
    EXPECT_FALSE(none.Assigned());
    EXPECT_THROW(none(nullptr), EInvalidOperation);

    TNotifyEvent onA(&a, &Listener::OnEvent), copy = onA;
    EXPECT_TRUE(copy.Assigned());
    EXPECT_EQ(onA, copy);
    EXPECT_FALSE(onA == TNotifyEvent(&b, &Listener::OnEvent)); // other object
    EXPECT_FALSE(onA == TNotifyEvent(&a, &Listener::OnOther)); // other member
    copy(&b);
    EXPECT_EQ(std::vector<TObject *>{&b}, a.senders);
    EXPECT_EQ(14, (Method<int(int)>(&a, &Listener::Twice)(7)));

    EXPECT_EQ(onA, TNotifyEvent::FromErased(onA.Erased()));
    EXPECT_THROW(Method<int(int)>::FromErased(onA.Erased()), EConvertError);
}

TEST(InterfaceRoot, LastReferenceFreesAndQueriesByCast) {
    bool freed = false;
    {
        Ref<Square> square = MakeRef<Square>(&freed);
        EXPECT_FALSE(freed);
        EXPECT_EQ(1, square->RefCount());
        Ref<IShape> shape = square;
        EXPECT_EQ(2, square->RefCount());
        EXPECT_EQ(4, shape->Corners());
        EXPECT_TRUE(shape == square);
        Ref<IShape> other;
        EXPECT_TRUE(Supports(Ref<IInterface>(shape), other));
        EXPECT_FALSE(Ref<IInterface>(shape).As<IRound>());
    }
    EXPECT_TRUE(freed);
}

TEST(Guid, ParsesComparesAndPrintsUpperCase) {
    constexpr TGUID id = TGUID::Parse("{41898a42-8C0F-4C05-AEE4-C2DE0BAB1869}");
    static_assert(id.D1 == 0x41898A42 && id.D4[7] == 0x69);
    EXPECT_EQ("{41898A42-8C0F-4C05-AEE4-C2DE0BAB1869}", GUIDToHexString(id));
    EXPECT_EQ(id, TGUID::Parse("41898A42-8C0F-4C05-AEE4-C2DE0BAB1869"));
    EXPECT_NE(id, TGUID{});
    EXPECT_TRUE(TGUID{}.IsNil());
    EXPECT_EQ("{00000000-0000-0000-0000-000000000000}", GUIDToHexString(TGUID{}));
    for (const char *bad :
         {"", "{41898A42-8C0F-4C05-AEE4-C2DE0BAB186}", "{41898A42-8C0F-4C05-AEE4-C2DE0BAB186G}",
          "{41898A42-8C0F+4C05-AEE4-C2DE0BAB1869}"})
        EXPECT_THROW(TGUID::Parse(bad), EConvertError) << bad;
}

TEST(Exceptions, RunningOutOfResourcesIsRunningOutOfMemory) {
    try {
        throw EOutOfResources("Not enough timers available");
    } catch (const EOutOfMemory &e) {
        EXPECT_EQ("Not enough timers available", e.Message());
        return;
    } catch (const Exception &) {
    }
    ADD_FAILURE() << "EOutOfResources is no EOutOfMemory";
}
