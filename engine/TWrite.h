#pragma once

#include "engine/Serialclasses.h"
#include "platform/TThread.h"

#include <optional>

inline constexpr char WriteErrorText[] = "Write Error";

/// The send worker, the only thread that writes to the port. Each pass sends the most urgent
/// frame that the flags ask for, once it is that frame's turn, and reports it. StopWrite ends it.
class TWrite final : public TThread {
public:
    explicit TWrite(bool createSuspended);

    /// The user's stop: pauses the worker, and the next command no longer waits out "Time Out".
    void Stop();

    /// After the end: whether StopWrite cut a write or a "Send" short.
    bool CutShort() const { return cutShort; }

private:
    /// In order of priority.
    enum TFrameKind { fkNone, fkProbe, fkOnce, fkWrite, fkPoll, fkContinuous };

    struct TSentFrame {
        TFrameKind Kind;
        TClock::time_point Start;
        TClock::time_point End;    ///< when its last byte leaves the port
        std::uint64_t BytesBefore; ///< how many bytes had arrived before it, read or not
    };

    void Execute() override;
    void Pass();
    static TFrameKind DueFrame();
    TDeadline TurnOf(TFrameKind next) const;
    TDeadline AnswerDeadline(TFrameKind next) const;
    static std::optional<TBytes> TakeFrame(TFrameKind kind);
    void Send(TFrameKind kind, TByteSpan frame);

    TSentFrame last{}; ///< of kind fkNone before the first
    std::atomic<bool> stoppedSinceLast = false;
    bool cutShort = false;
};
