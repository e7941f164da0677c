#include "engine/Requests.h"

#include "engine/Codec.h"

#include <algorithm>

namespace {

/// A reply names its slave and its function, but not the address that it was asked for.
bool RepliesLookAlike(TByteSpan one, TByteSpan other)
{
    return one.size() >= 2 && other.size() >= 2 && std::ranges::equal(one.first(2), other.first(2));
}

} // namespace

void UpdatePollFrame()
{
    const std::scoped_lock lock(RecordLock);
    BuildPollFrame(*ModbusRequest);
    PollAsked = false;
    ValueSource = vsNothing;
}

void QueueWrite(const TWriteRequest& write)
{
    const std::scoped_lock lock(RecordLock);
    ModbusRequest->WriteFunction = write.Function;
    ModbusRequest->WriteAddress = write.Address;
    ModbusRequest->WriteQuantity = write.Quantity;
    ModbusRequest->ValueToWrite = write.Value;
    BuildWriteFrame(*ModbusRequest);
    WritePending = true;
}

void NoteRequest(TByteSpan frame)
{
    if (!CheckFrameCRC(frame))
        return; // no slave answers it

    const std::scoped_lock lock(RecordLock);
    // A slave that is slower than the scan rate may still be working on the earlier request.
    if (!RepliesLookAlike(frame, UnansweredRequest))
        UnansweredRequest.assign(frame.begin(), frame.end());
    if (UnansweredRequest == PollFrameOf(*ModbusRequest))
        PollAsked = true;
}

void NoteReply(TByteSpan chunk)
{
    const std::scoped_lock lock(RecordLock);
    if (CheckFrameCRC(chunk))
        UnansweredRequest.clear();
}
