#pragma once

#include <atomic>
#include <chrono>

using TClock = std::chrono::steady_clock;
using TDeadline = TClock::time_point;

inline constexpr TDeadline AtOnce = TDeadline::min();
inline constexpr TDeadline Never = TDeadline::max();

/// The bell that ends one thread's waits. Any thread may ring it; only that one waits on it.
///
/// A ring is kept until a wait takes it, so a thread that tests its conditions and then waits
/// cannot miss a change made in between. A wait may also end for no reason: test again after it.
class TWakeup {
public:
    TWakeup();
    ~TWakeup();
    TWakeup(const TWakeup&) = delete;
    TWakeup& operator=(const TWakeup&) = delete;

    void Ring();

    /// Blocks until a ring or the deadline.
    void Wait(TDeadline deadline) { Wait(deadline, -1, 0); }

    /// Blocks until a ring, the deadline, one of the poll(2) `events` on `descriptor`, or its
    /// failure. Returns false for that failure.
    bool Wait(TDeadline deadline, int descriptor, short events);

private:
    const int bell;
};

/// An atomic flag that wakes the thread watching it whenever it is set. It starts clear.
class TFlag {
public:
    explicit TFlag(TWakeup& wakeup) : Watcher(wakeup) {}

    operator bool() const { return isSet; }
    TFlag& operator=(bool value);

    TWakeup& Watcher;

private:
    std::atomic<bool> isSet = false;
};
