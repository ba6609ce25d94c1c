#include "framework/components/PropertyLock.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <string>

using namespace framework;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

/// Counts the callbacks a setter makes.
struct Probe : platform::TObject {
    void Updated() { ++updated; }
    void Notified() { ++notified; }
    int updated = 0;
    int notified = 0;
};

struct SetterCase {
    const char *name;
    // Runs one setter on a lock and answers (changed, stored value as expected).
    std::function<std::pair<bool, bool>(TLPBasicLock &, TLPPropUpdateFunc)> run;
    bool changed;
    bool notifies;
};

template <class T, class F> std::pair<bool, bool> RunSetter(T start, T expected, F setter) {
    T field = start;
    const bool changed = setter(field);
    if constexpr (std::is_floating_point_v<T>)
        return {changed, std::isnan(expected) ? std::isnan(field) : field == expected};
    else
        return {changed, field == expected};
}

} // namespace

TEST(PropertyLock, SetterFamilies) {
    const SetterCase cases[] = {
        {"same integer",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<int32_t>(7, 7, [&](int32_t &f) { return l.Setter(f, 7, u); });
         },
         false, false},
        {"new Int64",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<int64_t>(
                 1, int64_t{1} << 40, [&](int64_t &f) { return l.Setter(f, int64_t{1} << 40, u); });
         },
         true, true},
        {"MinMax with min above max stores max",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<int32_t>(0, 3,
                                       [&](int32_t &f) { return l.SetterMinMax(f, 5, 10, 3, u); });
         },
         true, true},
        {"Min on Cardinal compares unsigned",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<uint32_t>(
                 0, 0xFFFFFFF0u, [&](uint32_t &f) { return l.SetterMin(f, 0xFFFFFFF0u, 10u, u); });
         },
         true, true},
        {"Max on Byte",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<uint8_t>(
                 0, 100, [&](uint8_t &f) { return l.SetterMax<uint8_t>(f, 200, 100, u); });
         },
         true, true},
        {"Min on Single: NaN stores the minimum",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<float>(5.0f, 2.0f,
                                     [&](float &f) { return l.SetterMin(f, kNaNf, 2.0f, u); });
         },
         true, true},
        {"MinMax on Real: NaN stores the minimum",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<double>(
                 5.0, -1.0, [&](double &f) { return l.SetterMinMax(f, kNaN, -1.0, 1.0, u); });
         },
         true, true},
        {"Max on Real: NaN is never above",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<double>(1.0, 1.0,
                                      [&](double &f) { return l.SetterMax(f, kNaN, 0.5, u); });
         },
         false, false},
        {"Real to NaN counts as equal",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<double>(1.0, 1.0, [&](double &f) { return l.Setter(f, kNaN, u); });
         },
         false, false},
        {"string differing in case",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<std::string>("abc", "ABC",
                                           [&](std::string &f) { return l.Setter(f, "ABC", u); });
         },
         true, true},
        {"Boolean",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<bool>(false, true, [&](bool &f) { return l.Setter(f, true, u); });
         },
         true, true},
        {"clock source",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter(csInternal, csExternal,
                              [&](TSLClockSource &f) { return l.Setter(f, csExternal, u); });
         },
         true, true},
        {"synchronize type tells only its own callback",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter(stNone, stQueue,
                              [&](TSLSynchronizeType &f) { return l.Setter(f, stQueue, u); });
         },
         true, false},
        {"ARGB colour with its unused flag",
         [](TLPBasicLock &l, TLPPropUpdateFunc u) {
             return RunSetter<uint32_t>(0xFF000000u, 0xFF00FF00u, [&](uint32_t &f) {
                 return l.Setter(f, 0xFF00FF00u, true, u);
             });
         },
         true, true},
    };
    for (const SetterCase &c : cases) {
        Probe probe;
        ILPLock lock = TLPLock::Create(TLPPropUpdateFunc(&probe, &Probe::Notified));
        const auto [changed, stored] = c.run(*lock, TLPPropUpdateFunc(&probe, &Probe::Updated));
        EXPECT_EQ(changed, c.changed) << c.name;
        EXPECT_TRUE(stored) << c.name;
        EXPECT_EQ(probe.updated, c.changed ? 1 : 0) << c.name;
        EXPECT_EQ(probe.notified, c.notifies ? 1 : 0) << c.name;
    }
}

TEST(PropertyLock, CallbacksRunUnderTheWriteLock) {
    Watchdog dog(std::chrono::seconds(20), "PropertyLockTest");
    ILPLock lock = TLPLock::Create();
    struct Check : platform::TObject {
        void Updated() { owner = lock->Instance().Snapshot().owningThread; }
        TLPBasicLock *lock = nullptr;
        uint32_t owner = 0;
    } check;
    check.lock = lock.get();
    int field = 0;
    lock->Setter(field, 1, TLPPropUpdateFunc(&check, &Check::Updated));
    EXPECT_NE(check.owner, 0u);
    EXPECT_EQ(lock->Instance().Snapshot().owningThread, 0u);
}

// Under another thread's stop lock the setter and getter go on without the hold; they still
// store and copy under the internal section and run the callbacks.
TEST(PropertyLock, SettersAndGettersGoOnUnderAnotherThreadsStop) {
    Watchdog dog(std::chrono::seconds(20), "PropertyLockTest");
    Probe probe;
    ILPLock lock = TLPLock::Create(TLPPropUpdateFunc(&probe, &Probe::Notified));
    std::string text = "before";
    LockSection stop = lock->StopLock();
    std::async(std::launch::async, [&] {
        EXPECT_TRUE(lock->Setter(text, std::string("after")));
        EXPECT_EQ(lock->Getter(text), "after");
    }).get();
    EXPECT_EQ(probe.notified, 1);
    const double real = 2.5;
    EXPECT_EQ(lock->GetterExtended(real), 2.5L);
}

TEST(PropertyLock, CopySharesTheOwnerLockButKeepsItsOwnNotify) {
    Watchdog dog(std::chrono::seconds(20), "PropertyLockTest");
    Probe owner, sub;
    ILPLock ownerLock = TLPLock::Create(TLPPropUpdateFunc(&owner, &Probe::Notified));
    ILPLock subLock = TLPLock::CreateCopy(ownerLock, TLPPropUpdateFunc(&sub, &Probe::Notified));
    EXPECT_EQ(&ownerLock->Instance(), &subLock->Instance());
    int field = 0;
    subLock->Setter(field, 3);
    EXPECT_EQ(sub.notified, 1);
    EXPECT_EQ(owner.notified, 0);

    // A write lock held on the owner by another thread makes the sub-object's setter wait.
    LockSection held = ownerLock->WriteLock();
    auto setter = std::async(std::launch::async, [&] { return subLock->Setter(field, 4); });
    EXPECT_EQ(setter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    held.reset();
    EXPECT_TRUE(setter.get());
    EXPECT_EQ(field, 4);
}
