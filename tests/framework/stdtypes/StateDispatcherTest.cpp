#include "framework/pins/state/StateDispatcher.h"
#include "framework/pins/base/PinListeners.h"
#include "framework/stdtypes/StatePins.h"
#include "framework/stdtypes/ValueSinkPins.h"
#include "platform/rtl/Component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace framework;

namespace {

struct Changes : platform::TObject {
    void OnBool(TOWPin *, bool) { ++count; }
    void OnInt(TOWPin *, int32_t v) {
        ++count;
        lastInt = v;
    }
    int count = 0;
    int32_t lastInt = 0;
};

struct Form {
    Form() { form->SetName("Form1"); }
    TOWBoolStatePin *Bool(Changes *changes) {
        return platform::Create<TOWBoolStatePin>(
            form.get(), TOWBoolStatePin::ChangeEvent(changes, &Changes::OnBool));
    }
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
};

/// Records the dispatcher events design-time views follow.
struct DispatcherEvents : IOWPinListener {
    DispatcherEvents() { AddPinListener(this); }
    ~DispatcherEvents() override { RemovePinListener(this); }
    void DispatcherCreated(TOWStateDispatcher *) override { events.push_back("created"); }
    void DispatcherDestroyed(TOWStateDispatcher *, bool) override { events.push_back("destroyed"); }
    void DispatcherChanged(TOWStateDispatcher *d) override {
        events.push_back("changed " + std::to_string(d->GetPinCount()));
    }
    std::vector<std::string> events;
};

} // namespace

TEST(StateDispatcher, JoiningMakesANamedHubAndValuesReachEveryOtherMember) {
    Form f;
    Changes a, b, c;
    TOWBoolStatePin *pa = f.Bool(&a), *pb = f.Bool(&b), *pc = f.Bool(&c);
    ASSERT_TRUE(pa->Connect(pb));
    TOWStateDispatcher *d = pa->Dispatcher();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Name(), "Form1Link1");
    EXPECT_EQ(pb->Dispatcher(), d);
    EXPECT_TRUE(pb->IsStateConnected());
    EXPECT_TRUE(pb->IsConnectedToState(d));
    EXPECT_TRUE(pb->IsConnectedByStateTo(pa));
    EXPECT_FALSE(pc->IsConnectedToState(d));
    ASSERT_TRUE(pc->ConnectByState(pa));
    EXPECT_EQ(d->GetPinCount(), 3);
    EXPECT_EQ(TOWStateDispatcher::GetByName("Form1Link1", false), d);
    EXPECT_EQ(TOWStateDispatcher::GetByName("form1link1", false), nullptr);
    EXPECT_EQ(TOWStateDispatcher::GetByName("Form1Link1", true), nullptr);

    a.count = b.count = c.count = 0;
    pb->SetValue(true);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 0) << "not the sender";
    EXPECT_EQ(c.count, 1);
    EXPECT_TRUE(pa->Value());
    for (auto *p : {pa, pb, pc})
        platform::Free(p);
}

TEST(StateDispatcher, LeavingDissolvesAHubOfTwoAndKeepsNoStaleMember) {
    Form f;
    Changes changes;
    TOWBoolStatePin *pa = f.Bool(&changes), *pb = f.Bool(&changes), *pc = f.Bool(&changes);
    ASSERT_TRUE(pa->Connect(pb));
    ASSERT_TRUE(pa->Connect(pc));
    TOWStateDispatcher *d = pa->Dispatcher();
    // Removing another member keeps this pin's own membership.
    pa->DisconnectFrom(pc);
    EXPECT_EQ(pc->Dispatcher(), nullptr);
    EXPECT_EQ(pa->Dispatcher(), d);
    EXPECT_EQ(d->GetPinCount(), 2);
    pb->Disconnect();
    EXPECT_EQ(pa->Dispatcher(), nullptr) << "a single member leaves too";
    EXPECT_EQ(pb->Dispatcher(), nullptr);
    EXPECT_EQ(TOWStateDispatcher::GetByName("Form1Link1", false), nullptr) << "freed";
    for (auto *p : {pa, pb, pc})
        platform::Free(p);
}

TEST(StateDispatcher, JoiningByNameLeavesTheOldHubFirst) {
    Form f;
    Changes changes;
    TOWBoolStatePin *pa = f.Bool(&changes), *pb = f.Bool(&changes), *pc = f.Bool(&changes);
    pa->ConnectToStateByName("Shared");
    pb->ConnectToStateByName("Shared");
    TOWStateDispatcher *shared = TOWStateDispatcher::GetByName("Shared", false);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetPinCount(), 2);
    pa->ConnectToStateByName("Shared");
    EXPECT_EQ(shared->GetPinCount(), 2) << "the same hub again changes nothing";
    pc->ConnectToStateByName("Other");
    pa->ConnectToStateByName("Other");
    EXPECT_EQ(pa->Dispatcher(), TOWStateDispatcher::GetByName("Other", false));
    EXPECT_EQ(TOWStateDispatcher::GetByName("Shared", false), nullptr)
        << "the old hub lost its second member and dissolved";
    EXPECT_EQ(pb->Dispatcher(), nullptr);
    for (auto *p : {pa, pb, pc})
        platform::Free(p);
}

TEST(StateDispatcher, FreedMemberLeavesAndAfterPinsNamingItAreCleared) {
    Form f;
    Changes changes;
    TOWBoolStatePin *pa = f.Bool(&changes), *pb = f.Bool(&changes), *pc = f.Bool(&changes);
    ASSERT_TRUE(pa->Connect(pb));
    TOWStateDispatcher *d = pa->Dispatcher();
    ASSERT_TRUE(pc->ConnectToStateAfter(d, pb));
    EXPECT_EQ(d->GetAfterPinOf(pc), pb);
    EXPECT_EQ(pa->GetNotifyAfterPin(pc), pb) << "a member answers with the dispatcher's after-pin";
    EXPECT_EQ(pa->GetNotifyAfterPin(pb), nullptr);
    platform::Free(pb);
    EXPECT_EQ(d->GetPinCount(), 2);
    EXPECT_EQ(d->GetAfterPinOf(pc), nullptr);
    platform::Free(pa);
    platform::Free(pc);
}

TEST(StateDispatcher, FloatIntStatePinGivesIntegerPeersRoundedValues) {
    Form f;
    Changes changes;
    auto *state = platform::Create<TOWFloatIntStatePin>(f.form.get());
    auto *integer = platform::Create<TOWIntegerSinkPin>(
        f.form.get(), TOWIntegerSinkPin::ChangeEvent(&changes, &Changes::OnInt));
    ASSERT_TRUE(state->Connect(integer));
    for (auto [value, expected] : {std::pair{2.5f, 2}, {3.5f, 4}, {-1.5f, -2}}) {
        state->SetValue(value);
        EXPECT_EQ(changes.lastInt, expected) << value;
    }
    platform::Free(state);
    platform::Free(integer);
}

TEST(StateDispatcher, AnAssignedNotificationEventAnswersInsteadOfTheValue) {
    Form f;
    Changes changes;
    platform::TObject tag;
    auto *state = platform::Create<TOWFloatIntStatePin>(f.form.get(), nullptr, &tag);
    EXPECT_EQ(state->CustomData, &tag);
    state->SetValue(7.0f);
    struct Answer : platform::TObject {
        TOWNotifyResult On(IOWIntegerStream *, const platform::TGUID *, const OperationRef &,
                           TOWNotifyState) {
            ++calls;
            return nrDataChanged;
        }
        int calls = 0;
    } answer;
    state->IntegerPinNotificationEvent = TOWIntegerPinNotificationEvent(&answer, &Answer::On);
    auto *integer = platform::Create<TOWIntegerSinkPin>(
        f.form.get(), TOWIntegerSinkPin::ChangeEvent(&changes, &Changes::OnInt));
    ASSERT_TRUE(state->Connect(integer));
    state->SetValue(8.0f);
    EXPECT_EQ(answer.calls, 2) << "the new link and the change";
    EXPECT_EQ(changes.count, 0) << "the event answers in place of the value";
    platform::Free(state);
    platform::Free(integer);
}

TEST(StateDispatcher, RoundingToIntegerSaturatesAndMapsNaNToZero) {
    const std::pair<double, int32_t> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {-2.5, -2},
        {2147483647.6, 2147483647},
        {1e30, 2147483647},
        {-1e30, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 2147483647},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(RoundToInt32Saturated(value), expected) << value;
}

TEST(StateDispatcher, ASinkJoiningAStatePinGetsItsCurrentValue) {
    Form f;
    Changes changes;
    auto *state = f.Bool(&changes);
    state->SetValue(true);
    struct Seen : platform::TObject {
        void On(TOWPin *, bool v) { last = v; }
        bool last = false;
    } seen;
    auto *sink = platform::Create<TOWBoolSinkPin>(f.form.get(),
                                                  TOWBoolSinkPin::ChangeEvent(&seen, &Seen::On));
    ASSERT_TRUE(sink->Connect(state));
    EXPECT_EQ(sink->Dispatcher(), state->Dispatcher());
    EXPECT_TRUE(seen.last);
    state->SetValue(false);
    EXPECT_FALSE(seen.last);
    platform::Free(sink);
    EXPECT_EQ(state->Dispatcher(), nullptr);
    platform::Free(state);
}

TEST(StateDispatcher, CreationMembershipChangesAndTheEndAreAnnounced) {
    Form f;
    Changes a, b, c;
    TOWBoolStatePin *pa = f.Bool(&a), *pb = f.Bool(&b), *pc = f.Bool(&c);
    DispatcherEvents heard;
    ASSERT_TRUE(pa->Connect(pb));
    ASSERT_TRUE(pc->Connect(pa));
    pa->Dispatcher()->AddPin(pc, pc); // a member already: no change
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"created", "changed 1", "changed 2", "changed 3"}));
    heard.events.clear();
    pc->Disconnect();
    pb->Disconnect(); // the last two leave together and the hub goes
    EXPECT_EQ(heard.events, (std::vector<std::string>{"changed 2", "changed 0", "destroyed"}));
    for (auto *p : {pa, pb, pc})
        platform::Free(p);
}
