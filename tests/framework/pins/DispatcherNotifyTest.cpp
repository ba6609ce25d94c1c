#include "framework/pins/state/StateDispatcher.h"
#include "framework/stdtypes/StatePins.h"
#include "platform/rtl/Component.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework;

namespace {

/// Counts the values it is told of; frees the pin in victim on the first one.
struct Receiver : platform::TObject {
    void OnBool(TOWPin *, bool) {
        ++count;
        if (TOWBoolStatePin *v = victim) {
            victim = nullptr;
            platform::Free(v);
        }
    }
    TOWBoolStatePin *victim = nullptr;
    int count = 0;
};

} // namespace

// A member that leaves (here: is freed) while a value goes round is not reached any more: the
// walk stops at the members that are left.
TEST(DispatcherNotify, AMemberFreedDuringANotificationIsNotReached) {
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> form{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    form->SetName("Form1");
    Receiver first, others;
    auto make = [&](Receiver &r) {
        return platform::Create<TOWBoolStatePin>(
            form.get(), TOWBoolStatePin::ChangeEvent(&r, &Receiver::OnBool));
    };
    TOWBoolStatePin *pa = make(first), *pb = make(others), *pc = make(others);
    ASSERT_TRUE(pa->Connect(pb));
    ASSERT_TRUE(pa->Connect(pc));
    others.count = first.count = 0;
    first.victim = pc;
    pb->SetValue(true);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(others.count, 0) << "the freed member was not reached";
    ASSERT_NE(pa->Dispatcher(), nullptr);
    EXPECT_EQ(pa->Dispatcher()->GetPinCount(), 2);
    platform::Free(pb);
    platform::Free(pa);
}
