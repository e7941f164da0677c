#pragma once

#include "platform/Wakeup.h"
#include "tests/bench/Slave.h"

#include <deque>
#include <filesystem>
#include <random>
#include <thread>

enum class TCondition {
    Sound,
    Silent,   ///< requests are heard, but the slave ignores them
    Noisy,    ///< the slave answers, and random bytes arrive at random moments
    Babbling, ///< random bytes arrive without a pause
    Stalled,  ///< the far end has stopped reading, and the buffers are full
    Gone,     ///< the device has vanished, as an unplugged adapter does
};

/// What has passed over the line.
struct TLineLog {
    struct TRequest {
        TBytes Bytes;
        TClock::time_point Arrival;
    };

    std::vector<TRequest> Requests; ///< as the line framed them, so fused ones are one
    int Lost = 0;                   ///< requests that were fused, garbled or met a reply
    int Collisions = 0;             ///< those of them that did not have the line to themselves
    int Replies = 0;                ///< delivered to their last byte, as was each Inject
    int Stutters = 0;               ///< long gaps inside a reply, for want of processor time
    TClock::time_point LastReplyEnd;
};

/// A half-duplex serial line behind a pseudo-terminal, with a slave on it. While it exists, COM1
/// stands for it. It runs at the baud rate that the port is set to, and delivers what the slave
/// sends in bursts 16 ms apart, as a USB adapter does.
class TLine {
public:
    TLine();
    ~TLine();

    std::string Device() const { return directory / "port"; }

    /// A descriptor of the port's side, for looking at its settings behind the holder's back.
    int PortSide() const { return portSide; }

    void SetCondition(TCondition value);

    /// How long the slave thinks before each reply. Meanwhile it is deaf.
    void SetTurnaround(TClock::duration value);

    /// The next request that is heard gets these bytes in place of the slave's reply.
    void AnswerNextWith(TBytes reply);

    /// The slave's next reply has one bit flipped.
    void CorruptNextReply();

    /// Sends bytes that nobody asked for.
    void Inject(const TBytes& bytes);

    TLineLog Log() const;

    TSlave Slave;

private:
    struct TBurst {
        TClock::time_point Due;
        TBytes Bytes;
        bool First, Last;
    };

    void Plug();
    void Unplug();
    void FillBuffers();
    void StartThread();
    void StopThread();
    void Run();
    TDeadline Step();
    void Listen(TClock::time_point now);
    void EndRequest(TClock::time_point now);
    TBytes ReplyTo(const TBytes& frame);
    void Transmit(const TBytes& bytes, TClock::time_point start);
    void Deliver(TClock::time_point now);
    void MakeNoise(TClock::time_point now);
    void Put(const TBytes& bytes);
    TClock::duration CharacterTime() const;
    TClock::duration FrameGap() const { return CharacterTime() * 7 / 2; }

    std::filesystem::path directory;
    int farSide = -1;
    int portSide = -1; ///< kept open, so that the line does not hang up when the port closes
    TCondition condition = TCondition::Sound;

    TWakeup wakeup;
    TFlag stop{wakeup};
    std::thread thread;

    mutable std::mutex mutex; ///< guards everything below
    TLineLog log;
    TClock::duration turnaround = std::chrono::milliseconds(2);
    std::deque<TBytes> scriptedReplies;
    bool corruptNext = false;

    TLineLog::TRequest request; ///< the one on the wire
    bool collided = false;
    TClock::time_point requestEnd;

    std::deque<TBurst> bursts;
    TClock::time_point replyEnd, lastBurst, nextNoise;
    std::minstd_rand random{1};
};
