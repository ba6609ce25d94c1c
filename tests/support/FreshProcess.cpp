#include "tests/support/FreshProcess.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Names, in the fresh run, the one test it was started for.
constexpr const char *kAloneVariable = "SV_TEST_ALONE";

std::string CurrentTestName() {
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
}

// Starts this program for `name` alone and waits for it: its exit status, or -1 when it could
// not be started or did not exit by itself.
int RunAlone(const std::string &name) {
    std::string filter = "--gtest_filter=" + name;
    std::string exe = "/proc/self/exe";
    std::vector<char *> argv{exe.data(), filter.data(), nullptr};
    std::string alone = std::string(kAloneVariable) + "=" + name;
    std::vector<char *> envp;
    for (char **entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    envp.push_back(alone.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool RanInAFreshProcess() {
    const std::string name = CurrentTestName();
    const char *alone = std::getenv(kAloneVariable);
    if (alone && name == alone)
        return false;
    EXPECT_EQ(RunAlone(name), 0) << name << " failed in its fresh run of the test program";
    return true;
}
