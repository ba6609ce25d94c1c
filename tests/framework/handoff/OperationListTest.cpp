#include "framework/handoff/OperationList.h"
#include "framework/operations/StandardOperations.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

using namespace framework;
using platform::MakeRef;

namespace {

OperationRef Op(int value) {
    return MakeRef<TOWSuppliedIntegerOperation>(value);
}

std::vector<int> Drain(TSLOperationList &list) {
    std::vector<int> values;
    while (OperationRef op = list.Pop())
        values.push_back(OperationAs<TOWSuppliedIntegerOperation>(op)->Value);
    return values;
}

} // namespace

TEST(OperationList, InsertionForms) {
    struct Case {
        const char *name;
        int (*insert)(TSLOperationList &, const OperationRef &);
        std::vector<int> expected;
    } cases[] = {
        {"Push single",
         [](TSLOperationList &l, const OperationRef &x) { return l.Push(x, true); },
         {9}},
        {"Push",
         [](TSLOperationList &l, const OperationRef &x) { return l.Push(x, false); },
         {1, 2, 9}},
        {"PushBack",
         [](TSLOperationList &l, const OperationRef &x) { return l.PushBack(x); },
         {9, 1, 2}},
    };
    for (const Case &c : cases) {
        TSLOperationList list;
        list.Push(Op(1), false);
        list.Push(Op(2), false);
        EXPECT_EQ(c.insert(list, Op(9)), static_cast<int>(c.expected.size())) << c.name;
        EXPECT_EQ(Drain(list), c.expected) << c.name;
    }
}

TEST(OperationList, EmptyQueueAnswersNil) {
    TSLOperationList list;
    EXPECT_FALSE(list.Pop());
    EXPECT_FALSE(list.Peek());
    list.Push(Op(4), false);
    EXPECT_EQ(OperationAs<TOWSuppliedIntegerOperation>(list.Peek())->Value, 4);
    EXPECT_EQ(list.ItemsCount(), 1);
    list.Clear();
    EXPECT_EQ(list.ItemsCount(), 0);
}

TEST(OperationList, AnotherThreadsStopLockMakesEveryCallANoOp) {
    Watchdog dog(std::chrono::seconds(20), "OperationListTest");
    auto lock = TOWLock::Create();
    TSLOperationList list(lock);
    list.Push(Op(1), false);
    LockSection stop = lock->StopLock();
    std::async(std::launch::async, [&] {
        EXPECT_EQ(list.Push(Op(2), false), 0);
        EXPECT_FALSE(list.Pop());
        EXPECT_EQ(list.ItemsCount(), 0);
    }).get();
    stop.reset();
    EXPECT_EQ(Drain(list), std::vector<int>{1});
}

TEST(OperationList, KeepsOrderAcrossThreads) {
    Watchdog dog(std::chrono::seconds(20), "OperationListTest");
    TSLOperationList list;
    constexpr int kCount = 2000;
    auto producer = std::async(std::launch::async, [&] {
        for (int i = 0; i < kCount; ++i)
            list.Push(Op(i), false);
    });
    std::vector<int> seen;
    while (static_cast<int>(seen.size()) < kCount)
        if (OperationRef op = list.Pop())
            seen.push_back(OperationAs<TOWSuppliedIntegerOperation>(op)->Value);
    producer.get();
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(seen[i], i);
}
