#pragma once

#include "platform/Wakeup.h"

#include <thread>

/// A thread that works in passes, can be paused between two of them, and ends when its stop flag
/// is set. The owner sets that flag, calls WaitFor and only then destroys the object.
class TThread {
public:
    virtual ~TThread() = default;

    /// Asks for a pause. A pass under way is finished first.
    void Suspend() { running = false; }
    void Resume() { running = true; }

    /// True from the moment a pause is asked for, not from when it takes effect.
    bool Suspended() const { return !running; }

    /// Blocks until Execute has returned. A paused thread wakes by itself for its stop flag.
    void WaitFor();

protected:
    TThread(bool createSuspended, const TFlag& stopFlag);

    /// Starts the thread. This is the last thing that the final class's constructor does.
    void Start();

    /// The thread's body: `while (NextPass()) ...`
    virtual void Execute() = 0;

    /// Sits out a pause, if one is asked for. False once the stop flag is set.
    bool NextPass();

    /// Sleeps for the whole duration, unless the stop flag is set.
    void Sleep(TClock::duration duration);

private:
    const TFlag& stop;
    TFlag running;
    std::thread thread;
};
