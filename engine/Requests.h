#pragma once

// How the UI thread changes the frames of ModbusRequest while the workers may be using them.

#include "engine/Serialclasses.h"

/// One write to the slave that is being polled.
struct TWriteRequest {
    TFunctionCode Function;
    std::int32_t Address;
    std::int32_t Quantity;
    std::int32_t Value;
};

/// Builds the poll frame from the read fields as they now stand.
void UpdatePollFrame();

/// Has the send worker send the write once. It replaces one that has not been taken yet.
void QueueWrite(const TWriteRequest& write);
