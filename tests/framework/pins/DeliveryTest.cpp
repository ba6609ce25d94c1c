#include "framework/operations/StandardOperations.h"
#include "framework/pins/base/PinEntry.h"
#include "platform/rtl/Exceptions.h"
#include "tests/framework/pins/PinFixtures.h"
#include "tests/support/Owned.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

/// One source pin with three linked sinks, all owned by one component.
struct Fan {
    Fan() {
        for (auto &sink : sinks) {
            sink = platform::Create<TTestSinkPin>(owner.get());
            EXPECT_TRUE(source->Connect(sink));
            sink->received.clear();
        }
    }
    ~Fan() {
        platform::Free(source);
        for (auto *sink : sinks)
            platform::Free(sink);
    }
    std::vector<TTestSinkPin *> Order() {
        std::vector<TTestSinkPin *> order;
        for (int i = 0; i < source->GetSinkCount(); ++i)
            order.push_back(static_cast<TTestSinkPin *>(source->GetSink(i)));
        return order;
    }
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    TTestSourcePin *source = platform::Create<TTestSourcePin>(owner.get());
    TTestSinkPin *sinks[3];
};

OperationRef Stop() {
    return platform::MakeRef<TOWStopOperation>();
}

} // namespace

TEST(Delivery, EveryLinkIsServedAndOnlyTheLastIsTheLastIteration) {
    Fan fan;
    EXPECT_EQ(fan.source->Notify(Stop()), 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(fan.sinks[i]->received.size(), 1u);
        EXPECT_EQ(fan.sinks[i]->received[0].state, i == 2 ? nsLastIteration : 0);
    }
    fan.source->SendToSinks(fan.sinks[1], Stop());
    EXPECT_EQ(fan.sinks[0]->received.size(), 1u);
    ASSERT_EQ(fan.sinks[1]->received.size(), 2u);
    EXPECT_EQ(fan.sinks[1]->received[1].state, 0) << "state follows the snapshot position";
}

TEST(Delivery, LinksThatChangeDataMoveBehindAndAgeBack) {
    Fan fan;
    fan.sinks[0]->onReceive = [](const OperationRef &) { return TOWNotifyResult(nrDataChanged); };
    EXPECT_EQ(fan.source->Notify(Stop()), 0) << "the links' results only order the links";
    EXPECT_EQ(fan.Order().back(), fan.sinks[0]);
    for (int i = 0; i < 5000; ++i)
        fan.source->Notify(Stop());
    int32_t level = 0;
    for (const TOWPinEntry &e : fan.source->SinkEntries())
        if (e.RealPin == fan.sinks[0])
            level = e.ModificationLevel;
    EXPECT_GE(level, 9990);
    EXPECT_LE(level, 10003) << "levels off around the ceiling";
    fan.sinks[0]->onReceive = nullptr;
    fan.source->Notify(Stop());
    for (const TOWPinEntry &e : fan.source->SinkEntries()) {
        if (e.RealPin == fan.sinks[0]) {
            EXPECT_EQ(e.ModificationLevel, level - 1);
        }
    }
}

TEST(Delivery, ALinkWithAnAfterPinFollowsItsAfterPin) {
    Fan fan;
    fan.source->DisconnectFrom(fan.sinks[0]);
    ASSERT_TRUE(fan.source->ConnectAfter(fan.sinks[0], fan.sinks[2]));
    ASSERT_EQ(fan.Order().front(), fan.sinks[1]);
    // Changing data moves the after-pin behind the entry; the entry must follow it there.
    fan.sinks[2]->onReceive = [](const OperationRef &) { return TOWNotifyResult(nrDataChanged); };
    fan.source->Notify(Stop());
    const auto order = fan.Order();
    EXPECT_EQ(order[1], fan.sinks[2]);
    EXPECT_EQ(order[2], fan.sinks[0]) << "served directly after its after-pin";
}

// Pins that send on in a ring without a functional dependency: the 202nd nested delivery on
// one pin raises, and every counter recovers once the exception has left.
TEST(Delivery, EndlessRingRaisesAndRecovers) {
    Watchdog dog(std::chrono::seconds(30), "delivery ring");
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    auto *source = platform::Create<TTestSourcePin>(owner.get());
    auto *sink = platform::Create<TTestSinkPin>(owner.get());
    ASSERT_TRUE(source->Connect(sink));
    int depth = 0;
    sink->onReceive = [&](const OperationRef &op) {
        ++depth;
        return source->Notify(op);
    };
    try {
        source->Notify(Stop());
        FAIL() << "no exception";
    } catch (const platform::EOWException &e) {
        EXPECT_STREQ(e.what(),
                     "The pin depends on itself. Please protect with functional dependency.");
    }
    EXPECT_EQ(depth, 201);
    sink->onReceive = nullptr;
    sink->received.clear();
    source->Notify(Stop());
    EXPECT_EQ(sink->received.size(), 1u) << "the pin delivers normally again";
    platform::Free(source);
    platform::Free(sink);
}

TEST(Delivery, AThrowingReceiverLeavesLocksAndCountersWhole) {
    Watchdog dog(std::chrono::seconds(20), "throwing receiver");
    Fan fan;
    fan.sinks[0]->onReceive = [](const OperationRef &) -> TOWNotifyResult {
        throw platform::ESLException("boom");
    };
    EXPECT_THROW(fan.source->Notify(Stop()), platform::ESLException);
    EXPECT_EQ(fan.sinks[1]->received.size(), 0u) << "the remaining links are not served";
    fan.sinks[0]->onReceive = nullptr;
    std::async(std::launch::async, [&] { fan.source->Notify(Stop()); }).get();
    EXPECT_EQ(fan.sinks[1]->received.size(), 1u);
    EXPECT_EQ(fan.source->IntLock()->Snapshot().ownHolds, 0);
}

// A receiver that unlinks the pin delivering to it, on the delivering thread, must not wait
// for its own delivery to leave.
TEST(Delivery, ReceiverMayUnlinkTheSendingPin) {
    Watchdog dog(std::chrono::seconds(20), "unlink during delivery");
    Fan fan;
    fan.sinks[0]->onReceive = [&](const OperationRef &) {
        fan.sinks[0]->Disconnect();
        return TOWNotifyResult(0);
    };
    fan.source->Notify(Stop());
    EXPECT_FALSE(fan.sinks[0]->IsConnected());
    EXPECT_EQ(fan.source->GetSinkCount(), 2);
    EXPECT_EQ(fan.sinks[2]->received.size(), 1u) << "the running delivery works on its snapshot";
}

TEST(Delivery, OwnerLocksAreGivenUpForTheDeliveryAndComeBackInOrder) {
    Watchdog dog(std::chrono::seconds(20), "owner locks");
    auto ownerLock = TOWLock::Create();
    auto inputLock = TOWLock::Create();
    Owned<platform::TComponent> owner{platform::Create<platform::TComponent>(nullptr)};
    auto *source = platform::Create<TTestSourcePin>(owner.get());
    auto *sink = platform::Create<TTestSinkPin>(owner.get());
    ASSERT_TRUE(source->Connect(sink));
    platform::Free(source);
    struct LockedSource : TTestSourcePin {
        LockedSource(platform::TComponent *o, IOWLockRef a, IOWLockRef b) : TTestSourcePin(o) {
            FOwnerLock = std::move(a);
            FInputOwnerLock = std::move(b);
        }
    };
    auto *locked = platform::Create<LockedSource>(owner.get(), ownerLock, inputLock);
    ASSERT_TRUE(locked->Connect(sink));
    bool freeDuringDelivery = false;
    sink->onReceive = [&](const OperationRef &) {
        // Another thread can take both owner locks while the receiver runs.
        freeDuringDelivery = std::async(std::launch::async, [&] {
                                 LockSection a = ownerLock->WriteLock();
                                 LockSection b = inputLock->WriteLock();
                                 return a && b;
                             }).get();
        return TOWNotifyResult(0);
    };
    LockSection input = inputLock->WriteLock();
    LockSection own = ownerLock->WriteLock();
    locked->Notify(Stop());
    EXPECT_TRUE(freeDuringDelivery);
    EXPECT_EQ(ownerLock->Snapshot().ownHolds, 1) << "holds come back";
    EXPECT_EQ(inputLock->Snapshot().ownHolds, 1);
    own.reset();
    input.reset();
    platform::Free(locked);
    platform::Free(sink);
}

// A link made while a delivery runs takes part from the next delivery on.
TEST(Delivery, ASinkLinkedDuringADeliveryWaitsForTheNextOne) {
    Fan fan;
    auto *late = platform::Create<TTestSinkPin>(fan.owner.get());
    fan.sinks[0]->onReceive = [&](const OperationRef &) {
        if (!fan.source->IsConnectedTo(late)) {
            EXPECT_TRUE(fan.source->Connect(late));
        }
        return TOWNotifyResult(0);
    };
    fan.source->Notify(Stop());
    ASSERT_EQ(late->received.size(), 1u);
    EXPECT_EQ(late->received[0].state, nsNewLink | nsLastIteration) << "only the announcement";
    fan.source->Notify(Stop());
    EXPECT_EQ(late->received.size(), 2u);
    platform::Free(late);
}
