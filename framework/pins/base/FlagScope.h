#pragma once

// A re-entry flag held for the life of a scope.

namespace framework {

/// Sets a re-entry flag for the life of a scope and puts the previous value back.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : FFlag(flag), FSaved(flag) { flag = true; }
    ~FlagScope() { FFlag = FSaved; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &FFlag;
    bool FSaved;
};

} // namespace framework
