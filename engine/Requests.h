#pragma once

// How the UI thread changes the frames of ModbusRequest while the workers may be using them, and
// how a reply is kept from passing for the answer to a newer poll.

#include "engine/Serialclasses.h"

/// One write to the slave that is being polled.
struct TWriteRequest {
    TFunctionCode Function;
    std::int32_t Address;
    std::int32_t Quantity;
    std::int32_t Value;
};

/// Builds the poll frame from the read fields as they now stand. What earlier polls have brought,
/// or are yet to bring, no longer counts.
void UpdatePollFrame();

/// Has the send worker send the write once. It replaces one that has not been taken yet.
void QueueWrite(const TWriteRequest& write);

/// Send worker: the frame is about to go out.
void NoteRequest(TByteSpan frame);

/// Receive worker: the chunk has come in.
void NoteReply(TByteSpan chunk);
