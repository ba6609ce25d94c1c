#include "tests/support/ChildProcess.h"

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes on `conditions` in the child, `nobody` being the user's ids when it runs as nobody;
// the refusal to answer, or 0.
int TakeOn(const ChildConditions &conditions, const std::optional<UserIds> &nobody) {
    if (conditions.fileSizeLimit) {
        std::signal(SIGXFSZ, conditions.endedAtTheLimit ? SIG_DFL : SIG_IGN);
        const rlimit limit{rlim_t(conditions.fileSizeLimit), rlim_t(conditions.fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return kChildLimitRefused;
    }
    if (conditions.asNobody) {
        // The groups first: once the user is nobody, they can no longer be changed.
        if (!nobody || ::setgroups(conditions.groups.size(), conditions.groups.data()) != 0 ||
            ::setgid(nobody->gid) != 0 || ::setuid(nobody->uid) != 0)
            return kChildUserRefused;
    }
    return 0;
}

} // namespace

std::optional<UserIds> Nobody() {
    static const std::optional<UserIds> nobody = []() -> std::optional<UserIds> {
        const passwd *entry = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
        if (!entry)
            return std::nullopt;
        const UserIds ids{entry->pw_uid, entry->pw_gid};
        // Root in a container may still lack the right to change user: tried once in a child.
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(TakeOn({.asNobody = true}, ids));
        int status = 0;
        const bool changed = child > 0 && ::waitpid(child, &status, 0) == child &&
                             WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return changed ? std::optional(ids) : std::nullopt;
    }();
    return nobody;
}

int RunInChild(const ChildConditions &conditions, const std::function<int()> &body) {
    return WaitForChild(StartChild(conditions, body));
}

pid_t StartChild(const ChildConditions &conditions, const std::function<int()> &body) {
    // Looked up before the fork: the child of a threaded program keeps to simple calls.
    const std::optional<UserIds> nobody = conditions.asNobody ? Nobody() : std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        const int refused = TakeOn(conditions, nobody);
        // _exit: the child leaves without running the test program's exit handlers.
        ::_exit(refused ? refused : body());
    }
    return child;
}

int WaitForChild(pid_t child) {
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
