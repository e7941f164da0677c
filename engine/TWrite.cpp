#include "engine/TWrite.h"

#include "engine/Codec.h"
#include "engine/HexText.h"
#include "engine/Port.h"
#include "engine/WindowQueue.h"
#include "platform/NumberText.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto LongestIdle = 100ms;
constexpr auto LongestWaitForAnswer = 1s;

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

TBytes TakeRawFrame()
{
    TBytes frame = HexTextToBytes(WindowQueue.AskFrameText());
    PollTick = false;
    return frame;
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

void ReportSent(TByteSpan frame)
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
    WindowQueue.Post(&TWindow::SetFrameText, text);
}

} // namespace

TWrite::TWrite(bool createSuspended) : TThread(createSuspended, StopWrite)
{
    Start();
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
    const TDeadline idleEnd = now + LongestIdle;
    const TFrameKind kind = DueFrame();
    if (kind == fkNone)
        WriteWakeup.Wait(idleEnd);
    else if (MustAwaitAnswer(kind))
        WriteWakeup.Wait(now < last->GiveUp ? std::min(idleEnd, last->GiveUp) : idleEnd);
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

/// The line is half-duplex: a request that follows another, or meets its answer, is lost. A lost
/// poll is repeated at the next tick, but a write is not, so it gets the line to itself.
bool TWrite::MustAwaitAnswer(TFrameKind next) const
{
    if (!last || (next != fkWrite && last->Kind != fkWrite))
        return false;
    if (BytesReported > last->BytesBefore)
        return false;
    // On a slow line the answer may still be coming in when the time is up.
    return TClock::now() < last->GiveUp || BytesArrived() > BytesReported;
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
    const std::uint64_t bytesBefore = BytesArrived();
    if (WritePort(*SerialPort, frame) > 0) {
        last = TSentFrame{kind, TClock::now() + LongestWaitForAnswer, bytesBefore};
        ReportSent(frame);
    } else {
        ShowStatus("Write Error");
    }
    WindowQueue.Flush();
}
