#include "engine/Codec.h"

#include "engine/Values.h"

#include <algorithm>

namespace {

constexpr std::size_t ReplyHeaderSize = 3; // slave, function, byte count
constexpr std::size_t CRCSize = 2;

/// For each index, what it contributes to the first and to the second CRC byte.
struct TCRCTables {
    std::array<std::uint8_t, 256> High, Low;
};

constexpr TCRCTables CRCTables = [] {
    TCRCTables tables{};
    for (unsigned index = 0; index < 256; ++index) {
        unsigned crc = index;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1;
        tables.High[index] = static_cast<std::uint8_t>(crc);
        tables.Low[index] = static_cast<std::uint8_t>(crc >> 8);
    }
    return tables;
}();

/// Lays down a request, field by field, over what the frame area held.
class TFrameWriter {
public:
    TFrameWriter(TFrameArea& area, int slave, int function, std::int64_t address) : frame(area)
    {
        Byte(slave).Byte(function).Word(address - 1);
    }

    TFrameWriter& Byte(std::int64_t value)
    {
        frame[length++] = static_cast<std::uint8_t>(value);
        return *this;
    }

    TFrameWriter& Word(std::int64_t value) { return Byte(value >> 8).Byte(value); }

    /// Appends the CRC and returns the frame's length.
    std::uint16_t Finish() { return Word(CRC16(TByteSpan(frame).first(length))).length; }

private:
    TFrameArea& frame;
    std::uint16_t length = 0;
};

int ExpectedByteCount(const TFrameArea& request)
{
    const int quantity = BytesToWord(request[4], request[5]);
    return ReadsBits(request[1]) ? (quantity + 7) / 8 : quantity * 2;
}

constexpr bool IsReadFunction(int function)
{
    return ReadsBits(function) || ReadsRegisters(function);
}

} // namespace

std::int32_t ReferenceBase(int readFunction)
{
    switch (readFunction) {
    case fcReadDiscreteInputs: return 10000;
    case fcReadInputRegisters: return 30000;
    case fcReadHoldingRegisters: return 40000;
    default: return 0;
    }
}

std::uint16_t CRC16(TByteSpan bytes)
{
    if (bytes.empty())
        return 0;

    std::uint8_t first = 0xFF;
    std::uint8_t second = 0xFF;
    for (const std::uint8_t byte : bytes) {
        const std::uint8_t index = byte ^ first;
        first = CRCTables.High[index] ^ second;
        second = CRCTables.Low[index];
    }
    return static_cast<std::uint16_t>(BytesToWord(first, second));
}

std::array<std::uint8_t, 2> CRCBytes(TByteSpan bytes)
{
    const std::uint16_t crc = CRC16(bytes);
    return {static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
}

bool CheckFrameCRC(TByteSpan frame)
{
    return frame.size() >= CRCSize &&
           std::ranges::equal(CRCBytes(frame.first(frame.size() - CRCSize)), frame.last(CRCSize));
}

void BuildPollFrame(TModbusRequest& request)
{
    int function = fcReadCoils;
    if (IsReadFunction(request.ReadFunction)) {
        function = request.ReadFunction;
        request.ReferenceNumber = request.ReadAddress + ReferenceBase(function);
    }
    TFrameWriter frame(request.PollFrame, request.SlaveID, function, request.ReadAddress);
    request.PollFrameLength = frame.Word(request.ReadQuantity).Finish();
}

void BuildWriteFrame(TModbusRequest& request)
{
    const std::int64_t value = request.ValueToWrite;
    const std::int64_t quantity = request.WriteQuantity;

    TFrameArea area{};
    TFrameWriter frame(area, request.SlaveID, request.WriteFunction, request.WriteAddress);
    switch (request.WriteFunction) {
    case fcWriteSingleCoil: frame.Word(value != 0 ? 0xFF00 : 0x0000); break;
    case fcWriteSingleRegister: frame.Word(value); break;
    case fcWriteMultipleCoils: frame.Word(quantity).Byte(1).Byte(value != 0); break;
    case fcWriteMultipleRegisters:
        frame.Word(quantity).Byte(quantity * 2).Word(value);
        if (quantity == 2)
            frame.Word(value >> 16);
        break;
    default: return;
    }
    request.WriteFrameLength = frame.Finish();
    request.WriteFrame = area;
}

TBytes PollFrameOf(const TModbusRequest& request)
{
    return {request.PollFrame.begin(), request.PollFrame.begin() + request.PollFrameLength};
}

TBytes WriteFrameOf(const TModbusRequest& request)
{
    return {request.WriteFrame.begin(), request.WriteFrame.begin() + request.WriteFrameLength};
}

int ValidateResponse(const TFrameArea& request, TByteSpan reply)
{
    // The only two-byte frame with a valid CRC is 00 00, which fails the function test, so byte 2
    // exists wherever it is read.
    if (!CheckFrameCRC(reply))
        return rcCRCError;
    if (reply[0] != request[0])
        return rcUnexpectedSlaveID;
    if (reply[1] > 0x80)
        return IsException(reply[2]) ? int{reply[2]} : rcOtherException;
    if (reply[1] != request[1] || !IsReadFunction(request[1]))
        return rcInvalidFunction;
    if (reply[2] != ExpectedByteCount(request))
        return rcUnexpectedByteCount;
    if (reply.size() != ReplyHeaderSize + reply[2] + CRCSize)
        return rcValueFieldTooLong;
    return rcValid;
}

TByteSpan ResponseData(TByteSpan reply)
{
    return reply.subspan(ReplyHeaderSize, reply[2]);
}
