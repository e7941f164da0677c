/*
 * Wraps a QTimer and drops calls that change nothing, because QTimer's own start and setInterval
 * begin a running period afresh.
 */
#include "toolkit/TTimer.h"

TTimer::TTimer(const char* name, int interval, QObject* owner) : QObject(owner)
{
    setObjectName(name);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    connect(&timer, &QTimer::timeout, this, &TTimer::Timer);
}

void TTimer::SetEnabled(bool enabled)
{
    if (!enabled)
        timer.stop();
    else if (!timer.isActive())
        timer.start();
}

void TTimer::SetInterval(int interval)
{
    if (interval != timer.interval())
        timer.setInterval(interval);
}
