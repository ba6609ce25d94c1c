#include "framework/locks/DestroyLock.h"

#include "framework/locks/OWObject.h"
#include "platform/threads/ThreadId.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace framework {
namespace {

/// One thread inside the guarded object.
class TOWDestroyLockSection final : public IOWLockSection {
public:
    explicit TOWDestroyLockSection(std::shared_ptr<TOWDestroyLock> ALock)
        : FLock(std::move(ALock)) {}
    ~TOWDestroyLockSection() override { FLock->Leave(); }

private:
    std::shared_ptr<TOWDestroyLock> FLock;
};

/// The destroy state held by the destroying thread.
class TOWDestroyLockLockSection final : public IOWLockSection {
public:
    explicit TOWDestroyLockLockSection(std::shared_ptr<TOWDestroyLock> ALock)
        : FLock(std::move(ALock)) {}
    ~TOWDestroyLockLockSection() override { FLock->EndDestroy(); }

private:
    std::shared_ptr<TOWDestroyLock> FLock;
};

/// The destroy state lifted for a while.
class TOWDestroyLockUnlockSection final : public IOWLockSection {
public:
    TOWDestroyLockUnlockSection(std::shared_ptr<TOWDestroyLock> ALock, int ACount)
        : FLock(std::move(ALock)), FCount(ACount) {}
    ~TOWDestroyLockUnlockSection() override { FLock->AddDestroying(FCount); }

private:
    std::shared_ptr<TOWDestroyLock> FLock;
    int FCount;
};

} // namespace

std::shared_ptr<TOWDestroyLock> TOWDestroyLock::Create(TOWObject *AOwner) {
    return std::shared_ptr<TOWDestroyLock>(new TOWDestroyLock(AOwner));
}

LockSection TOWDestroyLock::Lock() {
    const uint32_t self = platform::GetCurrentThreadId();
    std::lock_guard guard(FSection);
    if (FDestroying.load() != 0 && self != FThreadID)
        return nullptr;
    ++FLockCounter;
    auto it = std::find_if(FEntries.begin(), FEntries.end(),
                           [self](const Entry &e) { return e.thread == self; });
    if (it == FEntries.end())
        FEntries.push_back(Entry{self, 1});
    else
        ++it->count;
    return std::make_unique<TOWDestroyLockSection>(shared_from_this());
}

void TOWDestroyLock::Leave() {
    const uint32_t self = platform::GetCurrentThreadId();
    std::lock_guard guard(FSection);
    --FLockCounter;
    auto it = std::find_if(FEntries.begin(), FEntries.end(),
                           [self](const Entry &e) { return e.thread == self; });
    if (it != FEntries.end() && --it->count == 0)
        FEntries.erase(it);
}

int TOWDestroyLock::OtherThreadsInside(uint32_t AThread) {
    std::lock_guard guard(FSection);
    int own = 0;
    for (const Entry &e : FEntries)
        if (e.thread == AThread)
            own = e.count;
    return FLockCounter.load() - own;
}

LockSection TOWDestroyLock::DestroyLock() {
    const uint32_t self = platform::GetCurrentThreadId();
    ++FDestroying;
    {
        LockSection unlocked = FOwner->UnlockAll();
        while (OtherThreadsInside(self) > 0)
            std::this_thread::yield();
    }
    std::lock_guard guard(FSection);
    FThreadID = self;
    return std::make_unique<TOWDestroyLockLockSection>(shared_from_this());
}

void TOWDestroyLock::EndDestroy() {
    std::lock_guard guard(FSection);
    if (--FDestroying == 0)
        FThreadID = 0;
}

LockSection TOWDestroyLock::DestroyUnlockLock() {
    return std::make_unique<TOWDestroyLockUnlockSection>(shared_from_this(),
                                                         FDestroying.exchange(0));
}

} // namespace framework
