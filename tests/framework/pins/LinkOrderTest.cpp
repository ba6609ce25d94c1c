#include "framework/operations/StandardOperations.h"
#include "platform/rtl/Exceptions.h"
#include "tests/framework/pins/PinFixtures.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// Calls made on the link pins of one test, in order.
std::vector<std::string> gCalls;

/// A source that records the link calls a sink makes on it.
class TOrderSourcePin : public TTestSourcePin {
public:
    TOrderSourcePin(platform::TComponent *AOwner, std::string name)
        : TTestSourcePin(AOwner), FName(std::move(name)) {}
    void AddLink(TOWBasicPin *OtherPin, TOWBasicPin *NotifyAfterPin) override {
        gCalls.push_back(FName + ".AddLink");
        TTestSourcePin::AddLink(OtherPin, NotifyAfterPin);
    }
    void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) override {
        gCalls.push_back(FName + ".RemoveLink");
        TTestSourcePin::RemoveLink(OtherPin, KeepPlaceholder);
    }
    void LinkRemoved(TOWBasicPin *OtherPin) override {
        gCalls.push_back(FName + ".LinkRemoved");
        TTestSourcePin::LinkRemoved(OtherPin);
    }
    void NotifyNewLinkTo(TOWBasicPin *Pin) override {
        gCalls.push_back(FName + ".NotifyNewLinkTo");
        TTestSourcePin::NotifyNewLinkTo(Pin);
    }

private:
    std::string FName;
};

/// A sink that records its own link steps.
class TOrderSinkPin : public TTestSinkPin {
public:
    using TTestSinkPin::TTestSinkPin;
    void RemoveLink(TOWBasicPin *OtherPin, bool KeepPlaceholder) override {
        gCalls.push_back("sink.RemoveLink");
        TTestSinkPin::RemoveLink(OtherPin, KeepPlaceholder);
    }

protected:
    void AddLink(TOWBasicPin *, TOWBasicPin *) override { gCalls.push_back("sink.linked"); }
};

struct OrderPins {
    OrderPins() { gCalls.clear(); }
    ~OrderPins() {
        for (TOWBasicPin *pin : std::initializer_list<TOWBasicPin *>{sink, a, b})
            platform::Free(pin);
    }
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> owner{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    TOrderSourcePin *a = platform::Create<TOrderSourcePin>(owner.get(), "A");
    TOrderSourcePin *b = platform::Create<TOrderSourcePin>(owner.get(), "B");
    TOrderSinkPin *sink = platform::Create<TOrderSinkPin>(owner.get());
};

} // namespace

// A link runs the same steps whichever end starts it; a sink that changes its source lets the
// old one go completely before the new one records the link; unlinking from either end tells
// both sides.
TEST(LinkOrder, StepsRunInTheirFixedOrderFromEitherEnd) {
    const struct {
        const char *name;
        bool (*step)(OrderPins &);
        std::vector<std::string> calls;
    } cases[] = {
        {"link from the source",
         [](OrderPins &p) { return p.a->Connect(p.sink); },
         {"A.AddLink", "A.NotifyNewLinkTo", "sink.linked"}},
        {"link from the sink",
         [](OrderPins &p) { return p.sink->Connect(p.a); },
         {"A.AddLink", "A.NotifyNewLinkTo", "sink.linked"}},
        {"switch source",
         [](OrderPins &p) { return p.sink->Connect(p.a) && p.sink->Connect(p.b); },
         {"A.AddLink", "A.NotifyNewLinkTo", "sink.linked", "A.RemoveLink", "A.LinkRemoved",
          "B.AddLink", "B.NotifyNewLinkTo", "sink.linked"}},
        {"unlink from the source",
         [](OrderPins &p) { return p.a->Connect(p.sink) && (p.a->DisconnectFrom(p.sink), true); },
         {"A.AddLink", "A.NotifyNewLinkTo", "sink.linked", "A.RemoveLink", "sink.RemoveLink"}},
        {"unlink from the sink",
         [](OrderPins &p) { return p.a->Connect(p.sink) && (p.sink->Disconnect(), true); },
         {"A.AddLink", "A.NotifyNewLinkTo", "sink.linked", "A.RemoveLink", "A.LinkRemoved"}},
    };
    for (const auto &c : cases) {
        OrderPins pins;
        EXPECT_TRUE(c.step(pins)) << c.name;
        EXPECT_EQ(gCalls, c.calls) << c.name;
    }
}

// A sink that links a further sink each time it is told of its own new link: the twelfth
// nested new-link notification on the source raises, and the counter recovers.
TEST(LinkOrder, NestedNewLinkNotificationsAreLimited) {
    Watchdog dog(std::chrono::seconds(20), "nested new links");
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> owner{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    auto *source = platform::Create<TTestSourcePin>(owner.get());
    std::vector<TTestSinkPin *> sinks;
    int notified = 0;
    std::function<TOWNotifyResult(const OperationRef &)> linkAnother;
    auto makeSink = [&] {
        sinks.push_back(platform::Create<TTestSinkPin>(owner.get()));
        return sinks.back();
    };
    linkAnother = [&](const OperationRef &) -> TOWNotifyResult {
        ++notified;
        TTestSinkPin *next = makeSink();
        next->onReceive = linkAnother;
        source->Connect(next);
        return 0;
    };
    TTestSinkPin *first = makeSink();
    first->onReceive = linkAnother;
    try {
        source->Connect(first);
        ADD_FAILURE() << "no exception";
    } catch (const platform::EOWException &e) {
        EXPECT_STREQ(e.what(),
                     "The pin depends on itself. Please protect with functional dependency.");
    }
    EXPECT_EQ(notified, 11);
    TTestSinkPin *plain = makeSink();
    EXPECT_TRUE(source->Connect(plain));
    EXPECT_EQ(plain->received.size(), 1u) << "new links are announced again";
    platform::Free(source);
    for (TTestSinkPin *s : sinks)
        platform::Free(s);
}
