#include "framework/components/LPTimer.h"
#include "platform/ui/Application.h"
#include "tests/framework/components/ComponentFixtures.h"
#include "tests/support/Owned.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace framework;
using namespace framework_test;

namespace {

template <class T> Owned<T> Make(platform::TComponent *owner = nullptr) {
    return Owned<T>(platform::Create<T>(owner));
}

} // namespace

TEST(LPComponent, StartsUpOnceWhenMadeInCode) {
    auto c = Make<TTestComponent>();
    EXPECT_EQ(c->startUps, 1);
    c->Loaded();
    EXPECT_EQ(c->startUps, 2) << "loading ends with a start-up";
}

TEST(LPComponent, NoStartUpWhileDesigned) {
    auto c = Make<TTestComponent>();
    c->SetDesigning(true);
    const int before = c->startUps;
    c->Loaded();
    EXPECT_EQ(c->startUps, before);
}

TEST(LPComponent, SettersNotifyTheComponentOncePerChange) {
    auto c = Make<TTestComponent>();
    c->SetFrequency(440.0);
    c->SetFrequency(440.0);
    c->SetLevel(250.0f);
    EXPECT_EQ(c->Level(), 100.0f);
    EXPECT_EQ(c->changes, 2);
}

TEST(LPComponent, AssignCopiesPublishedPropertiesButNameAndComponents) {
    auto source = Make<TTestComponent>();
    auto dest = Make<TTestComponent>();
    auto partner = Make<TTestComponent>();
    source->SetName("Source");
    dest->SetName("Dest");
    source->SetFrequency(1000.0);
    source->SetTitle("tone");
    source->Format()->SetRate(48000);
    source->SetPartner(partner.get());
    dest->Assign(source.get());
    EXPECT_EQ(dest->Name(), "Dest");
    EXPECT_EQ(dest->Frequency(), 1000.0);
    EXPECT_EQ(dest->Title(), "tone");
    EXPECT_EQ(dest->Format()->Rate(), 48000) << "sub-object assigned by value";
    EXPECT_NE(dest->Format(), source->Format());
    EXPECT_EQ(dest->Partner(), nullptr) << "a nested component is left alone";
}

TEST(LPPersistent, SubObjectNotifiesItselfNotItsOwner) {
    auto c = Make<TTestComponent>();
    struct Counter : platform::TObject {
        void OnChange(platform::TObject *) { ++count; }
        int count = 0;
    } counter;
    TTestFormat *format = c->Format();
    format->OnChange = platform::TNotifyEvent(&counter, &Counter::OnChange);
    const int ownerChanges = c->changes;
    format->SetRate(22050);
    format->SetRate(22050);
    format->SetGain(0.5);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(c->changes, ownerChanges);
    EXPECT_EQ(&format->Lock()->Instance(), &c->Lock()->Instance());
}

TEST(LPPersistent, MadeWithoutALockRaises) {
    EXPECT_THROW(TLPPersistent(), platform::Exception);
    EXPECT_THROW(TLPPersistent(nullptr, nullptr), platform::Exception);
}

TEST(LPCollection, AssignCopiesPropertiesThenItems) {
    TTestCollection source(nullptr), dest(nullptr);
    source.FLimit = 3;
    for (const char *device : {"Default", "Speakers"})
        static_cast<TTestItem *>(source.Add())->FDevice = device;
    dest.Add();
    dest.Assign(&source);
    EXPECT_EQ(dest.FLimit, 3);
    ASSERT_EQ(dest.Count(), 2);
    EXPECT_EQ(static_cast<TTestItem *>(dest.Items(1))->FDevice, "Speakers");
    EXPECT_EQ(&static_cast<TTestItem *>(dest.Items(0))->Lock()->Instance(),
              &dest.Lock()->Instance())
        << "items share the collection's lock";
    EXPECT_EQ(dest.LastIndicatedCount, -1);
}

namespace {

struct Ticks : platform::TObject {
    void OnTimer(platform::TObject *) { ++count; }
    int count = 0;
};

} // namespace

TEST(LPTimer, RunsOnlyWithAnIntervalAndAHandler) {
    Watchdog dog(std::chrono::seconds(20), "LPTimer");
    Ticks ticks;
    auto timer = Make<TLPTimer>();
    timer->SetInterval(0);
    timer->SetOnTimer(platform::TNotifyEvent(&ticks, &Ticks::OnTimer));
    EXPECT_FALSE(platform::Application->ProcessMessagesUntil([&] { return ticks.count > 0; }, 60));
    timer->SetInterval(10);
    EXPECT_TRUE(platform::Application->ProcessMessagesUntil([&] { return ticks.count > 2; }, 2000));
    timer->SetEnabled(false);
    const int stopped = ticks.count;
    platform::Application->ProcessMessagesUntil([] { return false; }, 50);
    EXPECT_EQ(ticks.count, stopped);
}
