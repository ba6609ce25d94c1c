#pragma once

// A fixture for the message-loop tests.

#include "platform/ui/Application.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Records what the application would show and restores its handlers afterwards.
class UiTest : public testing::Test {
protected:
    /// A test that runs longer than `limit` ends the program.
    explicit UiTest(std::chrono::seconds limit = std::chrono::seconds(30))
        : FGuard(limit, "ui test") {}

    void SetUp() override {
        FPrevious = platform::Application->SetExceptionPresenter(
            [this](const std::string &text, const std::string &caption) {
                Shown.push_back(caption + "|" + text);
            });
    }
    void TearDown() override {
        platform::Application->SetExceptionPresenter(FPrevious);
        platform::Application->SetOnException(nullptr);
    }

    // Pumps the loop until `done` holds, at most 10 s.
    static bool PumpUntil(const std::function<bool()> &done) {
        return platform::Application->ProcessMessagesUntil(done, 10000);
    }

    std::vector<std::string> Shown;

private:
    Watchdog FGuard;
    platform::TApplication::TMessagePresenter FPrevious;
};
