#include "platform/TThread.h"

TThread::TThread(bool createSuspended, const TFlag& stopFlag)
    : stop(stopFlag), running(stopFlag.Watcher)
{
    running = !createSuspended;
}

void TThread::Start()
{
    thread = std::thread([this] { Execute(); });
}

void TThread::WaitFor()
{
    if (thread.joinable())
        thread.join();
}

bool TThread::NextPass()
{
    while (!running && !stop)
        stop.Watcher.Wait(Never);
    return !stop;
}

void TThread::Sleep(TClock::duration duration)
{
    const TDeadline deadline = TClock::now() + duration;
    while (!stop && TClock::now() < deadline)
        stop.Watcher.Wait(deadline);
}
