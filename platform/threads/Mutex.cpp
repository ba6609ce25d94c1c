#include "platform/threads/Mutex.h"

#include "platform/threads/TimedWait.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {

struct TMutex::State {
    std::mutex mutex;
    std::condition_variable released;
    TThreadID owner = 0;
    int depth = 0; // acquisitions by the owner not yet released
};

namespace {

// Set when the calling thread's list of owned mutexes is gone; trivial, so it outlives the list.
thread_local bool tOwnedEnded = false;

// The mutexes the calling thread owns; when the thread ends it abandons them, so their waiters
// are not left waiting for a release that never comes.
class OwnedMutexes {
public:
    void Add(std::shared_ptr<TMutex::State> state) { FOwned.push_back(std::move(state)); }

    void Remove(const TMutex::State *state) {
        // Released in the reverse order of acquisition as a rule: searched from the back.
        const auto found = std::find_if(FOwned.rbegin(), FOwned.rend(), [state](const auto &owned) {
            return owned.get() == state;
        });
        if (found != FOwned.rend())
            FOwned.erase(std::next(found).base());
    }

    ~OwnedMutexes() {
        tOwnedEnded = true;
        for (const std::shared_ptr<TMutex::State> &state : FOwned) {
            std::lock_guard lock(state->mutex);
            state->owner = 0;
            state->depth = 0;
            state->released.notify_all();
        }
    }

private:
    std::vector<std::shared_ptr<TMutex::State>> FOwned;
};

thread_local OwnedMutexes tOwned;

// Mutexes acquired while the thread ends, after its list is gone (static destructors run after
// the main thread's), are not tracked: nobody waits for them then.
void Track(std::shared_ptr<TMutex::State> state) {
    if (!tOwnedEnded)
        tOwned.Add(std::move(state));
}

void Untrack(const TMutex::State *state) {
    if (!tOwnedEnded)
        tOwned.Remove(state);
}

} // namespace

TMutex::TMutex() : FState(std::make_shared<State>()) {}

bool TMutex::Acquire(std::uint32_t milliseconds) {
    const TThreadID caller = GetCurrentThreadId();
    State &state = *FState;
    std::unique_lock lock(state.mutex);
    if (!WaitUntilReady(state.released, lock, milliseconds,
                        [&] { return state.owner == 0 || state.owner == caller; }))
        return false;
    if (state.depth++ == 0) {
        state.owner = caller;
        Track(FState);
    }
    return true;
}

bool TMutex::Release() {
    State &state = *FState;
    {
        std::lock_guard lock(state.mutex);
        if (state.owner != GetCurrentThreadId())
            return false;
        if (--state.depth > 0)
            return true;
        state.owner = 0;
        Untrack(&state);
    }
    state.released.notify_all();
    return true;
}

TThreadID TMutex::Owner() {
    std::lock_guard lock(FState->mutex);
    return FState->owner;
}

} // namespace platform
