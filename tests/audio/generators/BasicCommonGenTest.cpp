#include "audio/generators/BasicCommonGen.h"

#include "framework/operations/StandardOperations.h"
#include "platform/rtl/ClassBuilder.h"
#include "platform/ui/Application.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace framework;

namespace {

/// What an operation is, most derived class first.
std::string KindOf(const OperationRef &op) {
    if (!op)
        return "link";
    if (OperationAs<TOWPumpRequestOperation>(op))
        return "pump request";
    if (OperationAs<TOWStartPumpOperation>(op))
        return "start pump";
    if (OperationAs<TOWStartOperation>(op))
        return "start";
    if (OperationAs<TOWStopOperation>(op))
        return "stop";
    if (const auto *needed = OperationAs<TOWClockNeededOperation>(op))
        return needed->Enabled ? "clock needed" : "clock not needed";
    return "other";
}

/// Records the operations arriving at a pin; claims the pump when asked to.
struct Recorder : platform::TObject {
    TOWNotifyResult On(TOWBasicPin *, const platform::TGUID *, const OperationRef &op,
                       TOWNotifyState state) {
        if (state & nsNewLink)
            return 0;
        if (auto *request = OperationAs<TOWPumpRequestOperation>(op); request && claimPump)
            request->Pump = this;
        if (const auto *start = OperationAs<TOWStartPumpOperation>(op)) {
            EXPECT_EQ(start->Pump, this);
        }
        kinds.push_back(KindOf(op));
        return 0;
    }
    bool claimPump = false;
    std::vector<std::string> kinds;
};

/// A generator whose blocks are counted; its output is a clock output.
class TTestGen : public audio::TSLBasicCommonGen {
    PLATFORM_CLASS(audio::TSLBasicCommonGen)
public:
    explicit TTestGen(platform::TComponent *AOwner) : TSLBasicCommonGen(AOwner) {
        FOutput = platform::Create<TOWClockSourcePin>(
            this, TOWClockPinNotificationEvent(this, &TTestGen::Upstream), FLock);
    }
    ~TTestGen() override { platform::Free(FOutput); }

    TOWClockSourcePin *Output() const { return FOutput; }
    bool HasClock() {
        LockSection hold = FLock->ReadLock();
        return FClockGen != nullptr;
    }
    std::atomic<int> blocks{0};
    std::atomic<int> failures{0};
    std::atomic<int> stopAfter{-1};
    int starts = 0;
    int clockInterval = 0; // >0: SetupClock makes a clock of this interval when pumping
    std::vector<bool> pumpAtSetup;

protected:
    TOWSourcePin *GetOutputPin() override { return FOutput; }
    void StartOutput() override {
        ++starts;
        FOutput->Notify(platform::MakeRef<TOWStartOperation>());
    }
    void SetupClock() override {
        pumpAtSetup.push_back(FIsPump);
        if (clockInterval > 0 && FIsPump && FClockSource == csInternal && !FClockGen)
            FClockGen = platform::Create<TSLClockGen>(this, clockInterval,
                                                      TSLClockGenEvent(this, &TTestGen::ClockTick));
    }
    double GetSampleRate() override { return 100; }
    void GenerateBlock() override {
        LockSection hold = FLock->WriteLock();
        if (!hold || FInStopping || !FIsRunning)
            return;
        const int n = ++blocks;
        if (n == stopAfter)
            InternalStop();
        if (failures > 0) {
            --failures;
            throw std::runtime_error("block failed");
        }
    }

private:
    TOWNotifyResult Upstream(TOWBasicPin *, const platform::TGUID *, const OperationRef &op,
                             TOWNotifyState) {
        LockSection hold = FLock->WriteLock();
        if (const auto *pump = OperationAs<TOWMasterPumpOperation>(op))
            SlavePump(pump->Pump, pump->OperationID());
        return 0;
    }
    TOWClockSourcePin *FOutput;
};

} // namespace

PLATFORM_DESCRIBE(TTestGen, )

namespace {

using Kinds = std::vector<std::string>;

struct StopCounter : platform::TObject {
    void OnStop(platform::TObject *) { ++count; }
    int count = 0;
};

/// A generator made at run time (so it starts at once), then stopped and linked to a sink
/// that records downstream and a clock source that records what goes upstream.
class BasicCommonGen : public testing::Test {
protected:
    BasicCommonGen() {
        gen = platform::Create<TTestGen>(owner.get());
        EXPECT_EQ(gen->starts, 1) << "enabled at creation: starts from StartUp";
        gen->Stop();
        sink = platform::Create<TOWClockSinkPin>(
            peers.get(), nullptr, TOWClockPinNotificationEvent(&down, &Recorder::On));
        clock = platform::Create<TOWClockSourcePin>(
            peers.get(), TOWClockPinNotificationEvent(&up, &Recorder::On));
        EXPECT_TRUE(gen->Output()->Connect(sink));
        EXPECT_TRUE(clock->Connect(gen->ClockPin()));
        gen->pumpAtSetup.clear();
        down.kinds.clear();
        up.kinds.clear();
    }
    ~BasicCommonGen() override {
        platform::Free(gen);
        platform::Free(sink);
        platform::Free(clock);
    }

    Watchdog dog{std::chrono::seconds(30), "common generator"};
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> owner{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    std::unique_ptr<platform::TComponent, void (*)(platform::TObject *)> peers{
        platform::Create<platform::TComponent>(nullptr), platform::Free};
    Recorder down, up;
    StopCounter stops;
    TTestGen *gen = nullptr;
    TOWClockSinkPin *sink = nullptr;
    TOWClockSourcePin *clock = nullptr;
};

TEST_F(BasicCommonGen, StartsOnceAndStopsOnce) {
    gen->SetOnStop(platform::TNotifyEvent(&stops, &StopCounter::OnStop));

    gen->Start();
    gen->Start();
    EXPECT_EQ(down.kinds, (Kinds{"pump request", "pump request", "start"}));
    EXPECT_EQ(up.kinds, (Kinds{"clock needed"}));
    EXPECT_EQ(gen->pumpAtSetup, std::vector<bool>{true});

    gen->Stop();
    gen->Stop();
    EXPECT_EQ(down.kinds, (Kinds{"pump request", "pump request", "start", "stop"}));
    EXPECT_EQ(up.kinds, (Kinds{"clock needed", "clock not needed"}));
    EXPECT_EQ(stops.count, 1);
    EXPECT_FALSE(gen->Enabled());
}

TEST_F(BasicCommonGen, EnablePinSetsEnabled) {
    const auto supply = [&](bool value) {
        gen->EnablePin()->DispatchData(nullptr, platform::MakeRef<TOWSuppliedBoolOperation>(value),
                                       0);
    };
    supply(true);
    EXPECT_TRUE(gen->Enabled());
    EXPECT_EQ(gen->starts, 2);
    supply(false);
    EXPECT_FALSE(gen->Enabled());
}

TEST_F(BasicCommonGen, ExternalClockProducesThroughPumpAndClockPin) {
    gen->SetClockSource(csExternal);
    EXPECT_TRUE(down.kinds.empty()) << "a stopped generator only records the source";
    gen->Start();
    EXPECT_EQ(down.kinds, (Kinds{"start"})) << "an external clock makes it the pump unasked";
    gen->Pump();
    clock->Clock();
    EXPECT_EQ(gen->blocks, 2);

    gen->SetClockSource(csInternal);
    EXPECT_EQ(down.kinds, (Kinds{"start", "pump request"}));
    gen->Pump();
    clock->Clock();
    EXPECT_EQ(gen->blocks, 2) << "its own clock paces it now";
}

TEST_F(BasicCommonGen, SlaveProducesOneBlockPerNewMasterPump) {
    down.claimPump = true;
    gen->Start();
    EXPECT_EQ(down.kinds, (Kinds{"pump request", "pump request", "start", "start pump"}));
    EXPECT_EQ(gen->pumpAtSetup, std::vector<bool>{false});

    const auto pump = platform::MakeRef<TOWMasterPumpOperation>(&down);
    sink->Notify(pump);
    sink->Notify(pump);
    EXPECT_EQ(gen->blocks, 1) << "a repeated request produces nothing";
    sink->Notify(platform::MakeRef<TOWMasterPumpOperation>(&up));
    EXPECT_EQ(gen->blocks, 1) << "not our master";
    sink->Notify(platform::MakeRef<TOWMasterPumpOperation>(&down));
    EXPECT_EQ(gen->blocks, 2);

    gen->Stop();
    gen->Start();
    const auto again = platform::MakeRef<TOWMasterPumpOperation>(&down);
    sink->Notify(again);
    EXPECT_EQ(gen->blocks, 3);
    sink->Notify(again);
    EXPECT_EQ(gen->blocks, 3);
}

TEST_F(BasicCommonGen, ClockPinAnswersOtherOperationsWithTheNeedForTicks) {
    clock->Notify(platform::MakeRef<TOWStartOperation>());
    clock->Clock();
    EXPECT_EQ(up.kinds, (Kinds{"clock not needed"})) << "a tick is no question";
    gen->Start();
    up.kinds.clear();
    clock->Notify(platform::MakeRef<TOWStopOperation>());
    EXPECT_EQ(up.kinds, (Kinds{"clock needed"}));
}

// Failing blocks on the clock thread do not end it; a stop asked for there frees the clock on
// the main thread.
TEST_F(BasicCommonGen, ClockThreadSurvivesFailuresAndStopsThroughTheMainThread) {
    gen->clockInterval = 10000;
    gen->failures = 3;
    gen->stopAfter = 6;
    gen->Start();
    EXPECT_TRUE(
        platform::Application->ProcessMessagesUntil([&] { return !gen->HasClock(); }, 10000));
    EXPECT_EQ(gen->blocks, 6);
    EXPECT_FALSE(gen->Enabled());
    EXPECT_EQ(down.kinds.back(), "stop");
}

} // namespace
