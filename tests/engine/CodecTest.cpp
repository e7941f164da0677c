/*
 * Holds the Modbus codec to frames written out in hex: the CRC first, then the read and write
 * requests that it builds, then its verdict on replies. Poll makes a request with its frame
 * already built, and that frame is later handed to ValidateResponse as the question a reply must
 * fit. The last test swaps the fixed tables for random replies and checks what a valid verdict
 * promises about the data.
 */
#include "engine/Codec.h"

#include "tests/engine/EngineTest.h"

namespace {

TModbusRequest Poll(std::uint16_t slave, std::uint16_t function, int address, int quantity)
{
    TModbusRequest request{};
    request.SlaveID = slave;
    request.ReadFunction = function;
    request.ReadAddress = address;
    request.ReadQuantity = quantity;
    BuildPollFrame(request);
    return request;
}

} // namespace

TEST(Codec, ComputesTheModbusCRC)
{
    // The CRC comes back with the byte that is sent first in its high half, so 0x374B goes out as
    // 37 4B.
    EXPECT_EQ(CRC16(Hex("31 32 33 34 35 36 37 38 39")), 0x374B);
    EXPECT_EQ(CRC16({}), 0);
    // Two zero bytes are an empty body with its CRC of 0, so they pass; a single byte cannot hold
    // a CRC.
    EXPECT_TRUE(CheckFrameCRC(Hex("00 00")));
    EXPECT_FALSE(CheckFrameCRC(Hex("00")));
}

TEST(Codec, BuildsReadRequests)
{
    // Addresses count from 1 in a request and from 0 on the wire, so 9 is sent as 00 08. In the
    // last row address 0 wraps to FF FF, and function 0 is sent as 01.
    EXPECT_EQ(PollFrameOf(Poll(1, 3, 1, 10)), Hex("01 03 00 00 00 0A C5 CD"));
    EXPECT_EQ(PollFrameOf(Poll(17, 4, 9, 2)), Hex("11 04 00 08 00 02 F2 99"));
    EXPECT_EQ(PollFrameOf(Poll(0, 0, 0, 0)), Hex("00 01 FF FF 00 00 3D FF"));

    const std::pair<std::uint16_t, int> references[] = {
        {1, 5}, {2, 10005}, {3, 40005}, {4, 30005}, {7, 0}};
    for (const auto& [function, reference] : references)
        EXPECT_EQ(Poll(1, function, 5, 1).ReferenceNumber, reference);
}

TEST(Codec, BuildsWriteRequests)
{
    // A coil is sent as FF 00 for a value other than 0, as 7 shows. Function 15 keeps just as many
    // bits as the quantity, so 7 with one coil gives 01. Function 16 sends the low word first:
    // 0x12345678 becomes 56 78 12 34.
    const struct {
        std::uint16_t Function;
        int Quantity, Value;
        const char* Frame;
    } cases[] = {
        {5, 1, 7, "01 05 00 00 FF 00 8C 3A"},
        {5, 1, 0, "01 05 00 00 00 00 CD CA"},
        {6, 1, 0x1234, "01 06 00 00 12 34 84 BD"},
        {15, 1, 7, "01 0F 00 00 00 01 01 01 EF 57"},
        {16, 2, 0x12345678, "01 10 00 00 00 02 04 56 78 12 34 6F 49"},
        {16, 1, 0x1234, "01 10 00 00 00 01 02 12 34 AB 27"},
        {3, 1, 0, "01 10 00 00 00 01 02 12 34 AB 27"}, // not a write: the last frame stays
    };
    // One request serves all rows, because the last row needs the frame that the row before it
    // left behind.
    TModbusRequest request{};
    request.SlaveID = 1;
    request.WriteAddress = 1;
    for (const auto& write : cases) {
        request.WriteFunction = write.Function;
        request.WriteQuantity = write.Quantity;
        request.ValueToWrite = write.Value;
        BuildWriteFrame(request);
        EXPECT_EQ(WriteFrameOf(request), Hex(write.Frame));
    }
}

TEST(Codec, JudgesReplies)
{
    // A wrong slave outranks the exception bit, as 02 83 02 shows, and a value field that is too
    // short gets the same result as one too long. Coils are packed eight to a byte, so 16 fit in
    // two bytes and 17 do not. The last two rows ask for 256 bytes, whose low byte is 0, and a
    // byte count of 0 must still not match.
    const struct {
        std::uint16_t Function;
        int Quantity;
        const char* Reply;
        int Result;
    } cases[] = {
        {3, 1, "01 03 02 00 2A", rcValid},
        {3, 1, "02 83 02", rcUnexpectedSlaveID},
        {3, 1, "01 04 02 00 2A", rcInvalidFunction},
        {3, 1, "01 80 02", rcInvalidFunction},
        {3, 1, "01 03 04 00 2A 00 01", rcUnexpectedByteCount},
        {3, 1, "01 03 02 00 2A 00", rcValueFieldTooLong},
        {3, 1, "01 03 02 00", rcValueFieldTooLong},
        {1, 16, "01 01 02 00 00", rcValid},
        {1, 17, "01 01 02 00 00", rcUnexpectedByteCount},
        {3, 1, "01 83 02", 2},
        {3, 1, "01 86 0B", 11},
        // A failure is never taken for a success, nor for another kind of failure.
        {3, 1, "01 83 00", rcOtherException},
        {3, 1, "01 83 33", rcOtherException},
        {3, 1, "01 83 FF", rcOtherException},
        {3, 128, "01 03 00", rcUnexpectedByteCount},
        {1, 2048, "01 01 00", rcUnexpectedByteCount},
    };
    for (const auto& [function, quantity, reply, result] : cases) {
        const auto request = Poll(1, function, 1, quantity);
        EXPECT_EQ(ValidateResponse(request.PollFrame, WithCRC(reply)), result) << reply;
    }
    EXPECT_EQ(ValidateResponse(Poll(1, 3, 1, 1).PollFrame, Hex("01 03 02 00 2B 39 9B")),
              rcCRCError);
    // The two zeros pass the CRC check but hold no function code to compare.
    EXPECT_EQ(ValidateResponse(TFrameArea{}, Hex("00 00")), rcInvalidFunction);
}

TEST(Codec, RandomRepliesAreValidOnlyWithAllTheirData)
{
    std::minstd_rand random(7);
    // Small numbers and a true CRC get a reply past the first tests to the later ones.
    const auto small = [&] { return static_cast<std::uint8_t>(random() % 5); };
    int valid = 0;
    for (int round = 0; round < 200'000; ++round) {
        const auto request = Poll(small(), 3, 1, small());
        TBytes reply(random() % 8);
        for (auto& byte : reply)
            byte = random() % 8 ? small() : static_cast<std::uint8_t>(random());
        if (random() % 8)
            std::ranges::copy(CRCBytes(reply), std::back_inserter(reply));
        // With no spare capacity left, a read past the last byte also leaves the allocation.
        reply.shrink_to_fit();

        const int result = ValidateResponse(request.PollFrame, reply);
        ASSERT_LE(result, rcValueFieldTooLong);
        if (result == rcValid) {
            ++valid;
            ASSERT_EQ(std::ssize(ResponseData(reply)), 2 * request.ReadQuantity);
            // The five other bytes are slave, function, byte count and the two of the CRC.
            ASSERT_EQ(reply.size(), ResponseData(reply).size() + 5);
        }
    }
    // Without one valid reply the checks above would never have run.
    EXPECT_GT(valid, 0);
}
