#pragma once

// Running a piece of a test in a forked child under conditions the test program must not take
// on itself: a file size limit (as if the disk filled after a few kilobytes), an ordinary
// user's rights.

#include <cstdint>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

/// What a forked child takes on before it runs a piece of a test.
struct ChildConditions {
    uint64_t fileSizeLimit = 0;     ///< RLIMIT_FSIZE in bytes; 0 for none
    bool endedAtTheLimit = false;   ///< SIGXFSZ ends the child, as in a program that does not
                                    ///< ignore it; otherwise a write past the limit fails (EFBIG)
    bool asNobody = false;          ///< runs as the user nobody with its group and `groups`
    std::vector<gid_t> groups = {}; ///< further groups of the child
};

/// Answered by RunInChild when the child could not set its limit.
constexpr int kChildLimitRefused = 255;
/// Answered by RunInChild when the child could not become the user asked for.
constexpr int kChildUserRefused = 254;

/// A user and its group.
struct UserIds {
    uid_t uid;
    gid_t gid;
};

/// The user nobody, when a child can become it (the test program runs as root with the right
/// to change user).
std::optional<UserIds> Nobody();

/// Runs `body` in a forked child under `conditions` and returns what `body` returned (0 to
/// 253), one of the refusals above, or -1 when the child did not exit by itself.
int RunInChild(const ChildConditions &conditions, const std::function<int()> &body);

/// Starts `body` in a forked child under `conditions` that runs on beside the test; its pid, or
/// -1 when it could not be forked. WaitForChild ends it.
pid_t StartChild(const ChildConditions &conditions, const std::function<int()> &body);

/// Waits for a child StartChild started; what RunInChild answers.
int WaitForChild(pid_t child);
