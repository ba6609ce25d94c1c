#include "framework/operations/StandardOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <set>
#include <vector>

using namespace framework;
using platform::MakeRef;

// Run in a fresh process of its own, so no other test has drawn an id before.
TEST(OperationIdDeathTest, FirstOperationOfTheProcessHasIdOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto first = MakeRef<TOWStartOperation>();
            auto second = MakeRef<TOWStopOperation>();
            std::exit(first->OperationID() == 1 && second->OperationID() == 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Operation, IdsDrawnOnSeveralThreadsAreDistinct) {
    auto draw = [] {
        std::vector<uint32_t> ids;
        for (int i = 0; i < 1000; ++i)
            ids.push_back(MakeRef<TOWNotifyOperation>()->OperationID());
        return ids;
    };
    auto a = std::async(std::launch::async, draw);
    auto b = std::async(std::launch::async, draw);
    std::set<uint32_t> all;
    for (uint32_t id : a.get())
        all.insert(id);
    for (uint32_t id : b.get())
        all.insert(id);
    EXPECT_EQ(all.size(), 2000u);
}

TEST(Operation, ReceiversSeeEveryAncestorClass) {
    OperationRef endStop = MakeRef<TOWEndStopOperation>();
    OperationRef real = MakeRef<TOWSuppliedRealValueRangeOperation>(2.5, 0.0, 10.0);
    EXPECT_NE(OperationAs<TOWStopOperation>(endStop), nullptr);
    EXPECT_EQ(OperationAs<TOWStartOperation>(endStop), nullptr);
    EXPECT_NE(OperationAs<TOWClockOperation>(real), nullptr);
    ASSERT_NE(OperationAs<TOWSuppliedRealOperation>(real), nullptr);
    EXPECT_EQ(OperationAs<TOWSuppliedRealOperation>(real)->Value, 2.5);
    EXPECT_EQ(OperationAs<TOWSuppliedRealValueRangeOperation>(real)->Max, 10.0);
    EXPECT_EQ(OperationAs<TOWStopOperation>(OperationRef()), nullptr);
}

TEST(Operation, EmptyPumpRequestAndQueuedLifetime) {
    auto request = MakeRef<TOWPumpRequestOperation>();
    EXPECT_EQ(request->Pump, nullptr);
    EXPECT_EQ(request->PumpType, ptNone);
    EXPECT_EQ(request->PumpPriority, 0);
    EXPECT_EQ(request->DesiredRate, 0.0f);
    OperationRef queued;
    {
        OperationRef sent = MakeRef<TOWSuppliedIntegerOperation>(7);
        queued = sent; // a receiver keeps its own reference
    }
    EXPECT_EQ(OperationAs<TOWSuppliedIntegerOperation>(queued)->Value, 7);
}
