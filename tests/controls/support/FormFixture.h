// A form shown offscreen for each test, and sending mouse and key messages to a control.
#pragma once

#include "platform/controls/Form.h"
#include "platform/ui/KeyMessages.h"
#include "platform/ui/MouseMessages.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace controltest {

/// A timer period longer than any test: a control's timer set to it ticks only when the test
/// calls its handler, while its Enabled state still shows whether the control wants ticks.
constexpr uint32_t kNeverTicks = 0x7FFFFFFF;

/// Shows an empty form offscreen per test and frees it afterwards.
class FormTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Handles the messages waiting now.
    static void Pump();

    /// Left button down, moves, up: what the framework delivers to a pressed control.
    static void Press(platform::TControl *control, int x, int y);
    static void Move(platform::TControl *control, int x, int y);
    static void Release(platform::TControl *control, int x, int y);
    /// A key going down (`repeats` times) and up again.
    static void Key(platform::TControl *control, platform::WPARAM key, int repeats = 1);

    platform::TForm *form = nullptr;
};

} // namespace controltest
