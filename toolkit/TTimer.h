#pragma once

#include <QTimer>

/// A periodic timer whose running period is not disturbed by a call that changes nothing.
class TTimer : public QObject {
    Q_OBJECT

public:
    /// Starts out disabled. The interval is in milliseconds.
    TTimer(const char* name, int interval, QObject* owner);

    bool Enabled() const { return timer.isActive(); }

    /// Enabling a running timer does nothing; disabling drops the pending period.
    void SetEnabled(bool enabled);

    int Interval() const { return timer.interval(); }

    /// A different interval starts a running timer on a new full period.
    void SetInterval(int interval);

signals:
    void Timer();

private:
    QTimer timer{this};
};
