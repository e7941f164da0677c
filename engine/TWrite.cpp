#include "engine/TWrite.h"

#include "engine/Codec.h"
#include "engine/HexText.h"
#include "engine/Port.h"
#include "engine/Requests.h"
#include "engine/WindowQueue.h"
#include "platform/NumberText.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto LongestIdle = 100ms;
constexpr auto ShortestTimeOut = 1000ms;
constexpr std::size_t LongestRawFrame = 125;

/// Gives nothing if the receive worker has ended the search in the meantime.
std::optional<TBytes> TakeProbe()
{
    std::unique_lock lock(RecordLock);
    if (!Searching)
        return std::nullopt;
    SearchSendNext = false;
    WindowQueue.Post(&TWindow::EnableSearchTimer, true);
    TBytes probe = PollFrameOf(AddressSearch->ProbeRequest);
    lock.unlock();

    WindowQueue.Flush(); // the search timer must run even if the write stalls
    return probe;
}

TBytes TakeWriteFrame()
{
    const std::scoped_lock lock(RecordLock);
    WritePending = false;
    return WriteFrameOf(*ModbusRequest);
}

TBytes TakePollFrame()
{
    const std::scoped_lock lock(RecordLock);
    PollTick = false;
    return PollFrameOf(*ModbusRequest);
}

/// A frame that is too long comes out empty, which is a write error.
TBytes TakeRawFrame()
{
    TBytes frame = HexTextToBytes(WindowQueue.AskFrameText());
    PollTick = false;
    return frame.size() <= LongestRawFrame ? frame : TBytes();
}

std::uint64_t BytesArrived()
{
    const std::uint64_t unread = UnreadByteCount(SerialPort->PortHandle);
    return unread + BytesRead;
}

std::string ProbeText()
{
    const std::scoped_lock lock(RecordLock);
    return "Trying...Slave:" + IntToStr(AddressSearch->TrySlaveID) + ", Function:0x0" +
           IntToStr(AddressSearch->TryFunction) + ", Offset:" + IntToStr(AddressSearch->TryAddress);
}

void ShowStatus(const std::string& text)
{
    WindowQueue.Post(&TWindow::SetStatusText, slWrite, WithTime(text));
}

void ReportSent(TByteSpan frame, bool echo)
{
    WindowQueue.Post(&TWindow::SetStatusColor, slWrite, clTeal);
    if (Polling) {
        ShowStatus("Poll frame is successfully sent");
        WindowQueue.Post(&TWindow::EnableReplyTimer, true);
    } else if (Searching) {
        ShowStatus(ProbeText());
    } else {
        ShowStatus(IntToStr(std::ssize(frame)) + " bytes are successfully written");
    }

    const std::string text = FrameToHexText(frame);
    const TMonitorLock lock;
    if (MonitorEnabled)
        WindowQueue.Post(&TWindow::AddMonitorLine, text, CheckFrameCRC(frame) ? clBlue : clAqua);
    if (echo)
        WindowQueue.Post(&TWindow::SetFrameText, text);
}

} // namespace

TWrite::TWrite(bool createSuspended) : TThread(createSuspended, StopWrite)
{
    Start();
}

void TWrite::Stop()
{
    stoppedSinceLast = true;
    Suspend();
}

void TWrite::Execute()
{
    if (!SerialPort)
        StopWrite = true;
    while (NextPass())
        Pass();
}

void TWrite::Pass()
{
    const auto now = TClock::now();
    const TFrameKind kind = DueFrame();
    const TDeadline turn = kind == fkNone ? Never : TurnOf(kind);
    if (now < turn)
        WriteWakeup.Wait(std::min(turn, now + LongestIdle));
    else if (const auto frame = TakeFrame(kind))
        Send(kind, *frame);
}

TWrite::TFrameKind TWrite::DueFrame()
{
    if (Searching && SearchSendNext)
        return fkProbe;
    if (SendOnce)
        return fkOnce;
    if (WritePending)
        return fkWrite;
    if (Polling && PollTick)
        return fkPoll;
    if (SendContinuously && PollTick)
        return fkContinuous;
    return fkNone;
}

/// When the next frame may go out, as things stand. The line is half-duplex, and a request that
/// meets another or its answer is lost, so each frame waits for the answer to the one before.
TDeadline TWrite::TurnOf(TFrameKind next) const
{
    // The search and the user time their own frames, except behind a write.
    if ((next == fkProbe || next == fkOnce) && last.Kind != fkWrite)
        return AtOnce;

    // What is coming in is heard out, unless it has gone on for longer than any reply does.
    const std::uint64_t reported = BytesReported;
    if (BytesArrived() > reported && reported < last.BytesBefore + MaxChunkLength)
        return Never;

    const bool answered = last.Kind == fkNone || reported > last.BytesBefore;
    return answered ? AtOnce : AnswerDeadline(next);
}

/// Until when the answer to the last frame may begin.
TDeadline TWrite::AnswerDeadline(TFrameKind next) const
{
    const auto onTick = [](TFrameKind kind) { return kind == fkPoll || kind == fkContinuous; };
    auto wait = std::max(ReplyTimeOut.load(), ShortestTimeOut);
    // A silent slave is still polled at the scan rate, and holds up a fresh start for no longer.
    if ((onTick(last.Kind) && onTick(next)) || (stoppedSinceLast && next != fkWrite))
        wait = std::min(wait, PollInterval.load());

    // On a slow line, a long frame must not use up the whole wait itself.
    return std::max(last.Start + wait, last.End + wait / 2);
}

std::optional<TBytes> TWrite::TakeFrame(TFrameKind kind)
{
    switch (kind) {
    case fkProbe: return TakeProbe();
    case fkWrite: return TakeWriteFrame();
    case fkPoll: return TakePollFrame();
    default: break;
    }
    TBytes frame = TakeRawFrame();
    if (kind == fkOnce)
        SendOnce = false;
    return frame;
}

void TWrite::Send(TFrameKind kind, TByteSpan frame)
{
    stoppedSinceLast = false;
    NoteRequest(frame);
    const std::uint64_t bytesBefore = BytesArrived();
    if (WritePort(*SerialPort, frame) > 0) {
        const auto now = TClock::now();
        const auto duration = std::ssize(frame) * CharacterTime(SerialPort->CommState);
        last = {kind, now, now + duration, bytesBefore};
        // From the frame box, continuous sending would repeat the write at every tick.
        ReportSent(frame, !(kind == fkWrite && SendContinuously));
    } else {
        cutShort = StopWrite && (kind == fkWrite || kind == fkOnce);
        ShowStatus(WriteErrorText);
    }
    WindowQueue.Flush();
}
