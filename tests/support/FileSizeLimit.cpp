#include "tests/support/FileSizeLimit.h"

#include "tests/support/ChildProcess.h"

int RunWithFileSizeLimit(uint64_t bytes, const std::function<int()> &body) {
    return RunInChild({.fileSizeLimit = bytes}, body);
}
