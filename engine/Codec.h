#pragma once

// Modbus RTU frames: building requests and judging replies. No I/O and no locking.

#include "engine/Serialclasses.h"

/// What ValidateResponse says of a reply. The results 1 to 50 are exception codes.
enum TResponseCode : int {
    rcValid = 0,
    rcIllegalFunction = 1,
    rcIllegalAddress = 2,
    rcOtherException = 50, ///< also stands for the codes 0 and 51 to 255
    rcCRCError = 51,
    rcUnexpectedSlaveID = 52,
    rcInvalidFunction = 53,
    rcUnexpectedByteCount = 54,
    rcValueFieldTooLong = 55,
};

constexpr bool IsException(int result)
{
    return result > rcValid && result <= rcOtherException;
}

constexpr bool ReadsBits(int function)
{
    return function == fcReadCoils || function == fcReadDiscreteInputs;
}

constexpr bool ReadsRegisters(int function)
{
    return function == fcReadHoldingRegisters || function == fcReadInputRegisters;
}

/// What is added to an address to give the reference number of a read function's item.
std::int32_t ReferenceBase(int readFunction);

/// The CRC with the byte that is sent first as its high byte. No bytes give 0.
std::uint16_t CRC16(TByteSpan bytes);

/// The two CRC bytes that complete `bytes`, in the order they are sent.
std::array<std::uint8_t, 2> CRCBytes(TByteSpan bytes);

/// Whether the frame ends in the CRC of what precedes it.
bool CheckFrameCRC(TByteSpan frame);

/// Fills PollFrame, PollFrameLength and ReferenceNumber. Numbers are cut to their fields, so the
/// caller tests the ranges. An unknown function reads coils and leaves ReferenceNumber alone.
void BuildPollFrame(TModbusRequest& request);

/// Fills WriteFrame and WriteFrameLength. An unknown function builds nothing.
void BuildWriteFrame(TModbusRequest& request);

/// Copies of the frames as last built; empty before that.
TBytes PollFrameOf(const TModbusRequest& request);
TBytes WriteFrameOf(const TModbusRequest& request);

/// Judges a reply to a read request: a TResponseCode or an exception code.
int ValidateResponse(const TFrameArea& request, TByteSpan reply);

/// The data bytes of a reply that ValidateResponse has found valid.
TByteSpan ResponseData(TByteSpan reply);
