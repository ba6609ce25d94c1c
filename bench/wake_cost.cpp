// What one wake-up costs on this machine, the floor under every thread of the tone road: the CPU
// charged to a thread woken on an absolute deadline once per 1024-frame block (23.2 ms) that
// then does nothing, reads one byte of each of 256 distinct 4 KiB pages, or reads as many bytes
// from one 2 MiB page; and the CPU charged to a second thread that the first wakes through a
// futex each time, as a timer thread releases a clock thread; and, for the same empty wake-up,
// the ways of waiting the service thread may choose: ppoll with a timeout over an eventfd (as
// it waits now), ppoll over an absolute timerfd and the eventfd, a futex wait on an absolute
// deadline, and clock_nanosleep on one. Each variant runs in turn; medians of the rounds.
// --wakes N per variant (default 200), --rounds R (default 3); --benchmark_min_time=... runs one
// short round.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/futex.h>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;
constexpr int64_t kBlockNanos = 1024 * kNanosPerSecond / 44100;
constexpr size_t kPages = 256;
constexpr size_t kSmallPage = 4096;
constexpr size_t kHugePage = 2 << 20;

int64_t Clock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * kNanosPerSecond + now.tv_nsec;
}

/// Memory read after each wake-up: kPages bytes, `stride` apart.
struct Touch {
    const volatile uint8_t *memory;
    size_t stride;
};

/// Takes one release of `count`, sleeping while there is none.
void FutexWait(std::atomic<int> &count) {
    for (int seen = count.load();;) {
        if (seen > 0 && count.compare_exchange_weak(seen, seen - 1))
            return;
        if (seen == 0) {
            syscall(SYS_futex, &count, FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr, 0);
            seen = count.load();
        }
    }
}

/// Adds one release to `count` and wakes its sleeper.
void FutexWake(std::atomic<int> &count) {
    count.fetch_add(1);
    syscall(SYS_futex, &count, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

/// How a thread sleeps until its next deadline.
enum class Wait {
    Sleep,       // clock_nanosleep on the absolute deadline
    PollTimeout, // ppoll over an eventfd with the time left as its timeout
    PollTimer,   // ppoll over an absolute timerfd and an eventfd, without a timeout
    Futex,       // a futex wait with an absolute deadline, which another thread could cut short
};

/// Sleeps until the absolute monotonic time `due` the given way.
class Sleeper {
public:
    explicit Sleeper(Wait wait)
        : wait_(wait), event_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          timer_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}
    ~Sleeper() {
        close(event_);
        close(timer_);
    }
    Sleeper(const Sleeper &) = delete;
    Sleeper &operator=(const Sleeper &) = delete;

    void Until(int64_t due) {
        const timespec until{static_cast<time_t>(due / kNanosPerSecond),
                             static_cast<long>(due % kNanosPerSecond)};
        pollfd polled[2] = {{event_, POLLIN, 0}, {timer_, POLLIN, 0}};
        switch (wait_) {
        case Wait::Sleep:
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
            }
            break;
        case Wait::PollTimeout:
            while (true) {
                const int64_t left = std::max<int64_t>(due - Clock(CLOCK_MONOTONIC), 0);
                const timespec timeout{static_cast<time_t>(left / kNanosPerSecond),
                                       static_cast<long>(left % kNanosPerSecond)};
                if (ppoll(polled, 1, &timeout, nullptr) == 0 && Clock(CLOCK_MONOTONIC) >= due)
                    break;
            }
            break;
        case Wait::Futex:
            while (Clock(CLOCK_MONOTONIC) < due)
                syscall(SYS_futex, &word_, FUTEX_WAIT_BITSET_PRIVATE, 0, &until, nullptr,
                        FUTEX_BITSET_MATCH_ANY);
            break;
        case Wait::PollTimer: {
            const itimerspec setting{{0, 0}, until};
            timerfd_settime(timer_, TFD_TIMER_ABSTIME, &setting, nullptr);
            while (ppoll(polled, 2, nullptr, nullptr) <= 0 || !(polled[1].revents & POLLIN)) {
            }
            uint64_t expirations = 0;
            (void)!read(timer_, &expirations, sizeof expirations);
            break;
        }
        }
    }

private:
    const Wait wait_;
    const int event_;
    const int timer_;
    int word_ = 0; // what the futex wait sleeps on; nobody wakes it here
};

/// CPU microseconds charged to this thread per wake-up on the block grid, waiting the given
/// way, reading `touch` and then waking `next` when given.
double TimedWakes(int wakes, const Touch *touch, std::atomic<int> *next = nullptr,
                  Wait wait = Wait::Sleep) {
    Sleeper sleeper(wait);
    const int64_t start = Clock(CLOCK_MONOTONIC);
    const int64_t cpu = Clock(CLOCK_THREAD_CPUTIME_ID);
    unsigned sum = 0;
    for (int n = 1; n <= wakes; ++n) {
        sleeper.Until(start + n * kBlockNanos);
        for (size_t page = 0; touch && page < kPages; ++page)
            sum += touch->memory[page * touch->stride];
        if (next)
            FutexWake(*next);
    }
    asm volatile("" : : "r"(sum));
    return (Clock(CLOCK_THREAD_CPUTIME_ID) - cpu) / 1e3 / wakes;
}

/// CPU microseconds per wake-up of a thread that a timed thread wakes once per block.
double ReleasedWakes(int wakes) {
    std::atomic<int> release{0};
    std::atomic<int64_t> releasedCpu{0};
    std::thread released([&] {
        const int64_t cpu = Clock(CLOCK_THREAD_CPUTIME_ID);
        for (int n = 0; n < wakes; ++n)
            FutexWait(release);
        releasedCpu = Clock(CLOCK_THREAD_CPUTIME_ID) - cpu;
    });
    TimedWakes(wakes, nullptr, &release);
    released.join();
    return releasedCpu.load() / 1e3 / wakes;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    int wakes = 200;
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--wakes" && i + 1 < argc)
            wakes = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg.rfind("--benchmark_min_time", 0) == 0)
            wakes = 10, rounds = 1;
    }
    // The pages are written once first, so a read finds them mapped.
    std::vector<uint8_t> small(kPages * kSmallPage, 1);
    void *huge = nullptr;
    if (posix_memalign(&huge, kHugePage, kHugePage) != 0)
        return 1;
    madvise(huge, kHugePage, MADV_HUGEPAGE);
    std::memset(huge, 1, kHugePage);
    const Touch smallPages{small.data(), kSmallPage};
    const Touch hugePage{static_cast<uint8_t *>(huge), kHugePage / kPages};

    std::vector<double> idle, spread, packed, released, pollTimeout, pollTimer, futex;
    for (int round = 0; round < rounds; ++round) {
        idle.push_back(TimedWakes(wakes, nullptr));
        pollTimeout.push_back(TimedWakes(wakes, nullptr, nullptr, Wait::PollTimeout));
        pollTimer.push_back(TimedWakes(wakes, nullptr, nullptr, Wait::PollTimer));
        futex.push_back(TimedWakes(wakes, nullptr, nullptr, Wait::Futex));
        spread.push_back(TimedWakes(wakes, &smallPages));
        packed.push_back(TimedWakes(wakes, &hugePage));
        released.push_back(ReleasedWakes(wakes));
    }
    std::printf("CPU per wake-up, one per 1024-frame block, medians of %d x %d:\n", rounds, wakes);
    std::printf("  %-40s %8.1f us\n", "nothing done (clock_nanosleep)", Median(idle));
    std::printf("  %-40s %8.1f us\n", "nothing done (ppoll timeout, eventfd)", Median(pollTimeout));
    std::printf("  %-40s %8.1f us\n", "nothing done (ppoll timerfd, eventfd)", Median(pollTimer));
    std::printf("  %-40s %8.1f us\n", "nothing done (futex, absolute deadline)", Median(futex));
    std::printf("  %-40s %8.1f us\n", "256 distinct 4 KiB pages read", Median(spread));
    std::printf("  %-40s %8.1f us\n", "the same reads within one 2 MiB page", Median(packed));
    std::printf("  %-40s %8.1f us\n", "a thread the timed one wakes (futex)", Median(released));
    std::free(huge);
    return 0;
}
