#pragma once

#include "engine/Serialclasses.h"
#include "platform/TThread.h"

#include <optional>

/// The send worker, the only thread that writes to the port. Each pass sends the most urgent
/// frame that the flags ask for and reports it. StopWrite ends it.
class TWrite final : public TThread {
public:
    explicit TWrite(bool createSuspended);

private:
    /// In order of priority.
    enum TFrameKind { fkNone, fkProbe, fkOnce, fkWrite, fkPoll, fkContinuous };

    struct TSentFrame {
        TFrameKind Kind;
        TDeadline GiveUp;          ///< when its answer is no longer waited for
        std::uint64_t BytesBefore; ///< how many bytes had arrived before it, read or not
    };

    void Execute() override;
    void Pass();
    static TFrameKind DueFrame();
    bool MustAwaitAnswer(TFrameKind next) const;
    static std::optional<TBytes> TakeFrame(TFrameKind kind);
    void Send(TFrameKind kind, TByteSpan frame);

    std::optional<TSentFrame> last;
};
