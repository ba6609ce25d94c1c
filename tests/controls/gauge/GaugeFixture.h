#pragma once

// A gauge made in code, freed after each test, and a recorder of its events.

#include "controls/gauge/AdvSmoothGauge.h"

#include "platform/ui/Timer.h"

#include <gtest/gtest.h>
#include <vector>

namespace gaugetest {

/// Records what a gauge reports.
struct TGaugeRecorder : platform::TObject {
    std::vector<double> values; // OnValueChanged
    int changes = 0;            // OnChange
    void ValueChanged(platform::TObject *, double value) { values.push_back(value); }
    void Change(platform::TObject *) { ++changes; }
};

/// A fresh gauge (200 x 200, range 0..100) with its events recorded.
class GaugeTest : public testing::Test {
protected:
    void SetUp() override {
        gauge = platform::Create<controls::TAdvSmoothGauge>(nullptr);
        gauge->OnValueChanged =
            controls::TAdvSmoothGaugeValueChanged(&recorder, &TGaugeRecorder::ValueChanged);
        gauge->OnChange = platform::TNotifyEvent(&recorder, &TGaugeRecorder::Change);
    }
    void TearDown() override { platform::Free(gauge); }

    /// Runs the animation's timer handler `ticks` times, as the timer would.
    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i)
            gauge->AnimateGauge(gauge);
    }

    /// The gauge's animation timer.
    platform::TTimer *AnimationTimer() const {
        for (int i = 0; i < gauge->ComponentCount(); ++i)
            if (auto *timer = dynamic_cast<platform::TTimer *>(gauge->Components(i)))
                return timer;
        return nullptr;
    }

    controls::TAdvSmoothGauge *gauge = nullptr;
    TGaugeRecorder recorder;
};

} // namespace gaugetest
