#include "framework/pins/base/PinListeners.h"
#include "framework/pins/links/PinList.h"
#include "tests/framework/pins/PinFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace framework;
using namespace framework_test;

namespace {

/// Records the events as short texts; may raise on each one.
class TRecorder : public IOWPinListener {
public:
    explicit TRecorder(bool throws = false) : FThrows(throws) { AddPinListener(this); }
    ~TRecorder() override { RemovePinListener(this); }

    void PinCreated(TOWBasicPin *) override { Record("created"); }
    void PinDestroyed(TOWBasicPin *, bool) override { Record("destroyed"); }
    void PinChanged(TOWBasicPin *) override { Record("changed"); }
    void PinJoined(TOWBasicPin *, TOWPinObject *) override { Record("joined"); }
    void PinLeft(TOWBasicPin *, TOWPinObject *) override { Record("left"); }
    void PinListChanged(TOWPinList *) override { Record("list changed"); }
    void PinInserted(TOWPinList *, TOWBasicPin *, int i) override {
        Record("inserted " + std::to_string(i));
    }
    void PinRemoved(TOWPinList *, TOWBasicPin *, int i) override {
        Record("removed " + std::to_string(i));
    }
    void PinsSwapped(TOWPinList *, TOWBasicPin *, int a, int b, TOWBasicPin *) override {
        Record("swapped " + std::to_string(a) + " " + std::to_string(b));
    }

    std::vector<std::string> events;

private:
    void Record(const std::string &e) {
        events.push_back(e);
        if (FThrows)
            throw std::runtime_error("listener failed");
    }
    bool FThrows;
};

bool Has(const std::vector<std::string> &events, const std::string &e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}

} // namespace

// Every listener hears every event, in order, even after one before it raised.
TEST(PinListeners, LinkingAndUnlinkingAreAnnounced) {
    TRecorder failing(true);
    TRecorder recorder;
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<TTestPinComponent>(nullptr), platform::Free);
    auto *pins = static_cast<TTestPinComponent *>(owner.get());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"created", "created"}));
    ASSERT_TRUE(pins->OutputPin()->Connect(pins->InputPin()));
    EXPECT_EQ(recorder.events.back(), "changed");
    EXPECT_TRUE(Has(recorder.events, "joined"));
    const size_t linked = recorder.events.size();
    pins->InputPin()->Disconnect();
    EXPECT_TRUE(Has({recorder.events.begin() + linked, recorder.events.end()}, "left"));
    owner.reset();
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "destroyed"), 2);
    EXPECT_EQ(failing.events, recorder.events);
}

TEST(PinListeners, PinListChangesAreAnnounced) {
    auto owner = std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)>(
        platform::Create<TTestPinComponent>(nullptr), platform::Free);
    auto *pins = static_cast<TTestPinComponent *>(owner.get());
    auto list = std::unique_ptr<TOWPinList, void (*)(platform::TObject *)>(
        platform::Create<TOWPinList>(owner.get(), false), platform::Free);
    TRecorder recorder;
    list->Add(pins->InputPin());
    list->Insert(0, pins->OutputPin());
    list->Swap(0, 1);
    list->Delete(1);
    list->SetPinNameAt(0, "In");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "changed", "list changed", "inserted 0", "changed", // Add
                                   "changed", "list changed", "inserted 0", "changed", // Insert
                                   "swapped 0 1", "list changed",                      // Swap
                                   "removed 1", "changed", "list changed",             // Delete
                                   "changed"}));                                       // name
}
