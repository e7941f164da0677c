// Both workers together, against the bench slave.

#include "engine/Search.h"
#include "engine/Values.h"
#include "tests/engine/EngineTest.h"

#include <ctime>

namespace {

// PollOnce compares the line's log from before and after the poll. A verdict other than Valid is
// returned only if the stutter count has not risen; otherwise it polls again. Effects are cleared
// first, so an earlier verdict cannot be taken for the new one.
class Workers : public EngineTest {
protected:
    /// Polls once and returns the verdict. A reply that the bench itself tore is asked for again.
    std::string PollOnce()
    {
        for (;;) {
            const TLineLog before = line.Log();
            window.Effects.clear();
            PollTick = true;
            const std::string verdict = EffectsUpTo("read:").back();
            // The verdict can show up before the line has counted the reply and all is reported.
            // Waiting for both keeps this poll from leaking into the next.
            EXPECT_TRUE(
                Await([&] { return line.Log().Replies > before.Replies && AllReported(); }));
            WindowQueue.Perform();
            if (verdict == Valid || line.Log().Stutters == before.Stutters)
                return verdict;
        }
    }

    static TWords PolledValues(int function, std::size_t count)
    {
        // Held while reading, because the receive worker fills the same buffer.
        const TMonitorLock lock;
        const TValueBuffer& data = *ValueBuffer;
        TWords values;
        for (std::size_t item = 0; item < count; ++item) {
            // Bits lie eight to a byte, lowest first, so item 10 is bit 2 of byte 1. Registers
            // take two bytes each, so item 3 is in bytes 6 and 7.
            values.push_back(static_cast<std::uint16_t>(
                ReadsBits(function) ? GetBit(data[item / 8], item % 8)
                                    : BytesToWord(data[2 * item], data[2 * item + 1])));
        }
        return values;
    }

    const std::string Valid = "read: Valid Response is received - <time>";
};

} // namespace

TEST_F(Workers, ReadTheLargestReplyOfEachTable)
{
    // Each count fills the reply: 2000 bits and 125 registers both make 250 data bytes, or 255
    // with header and CRC.
    const std::tuple<std::uint16_t, TTable, std::size_t> cases[] = {
        {1, TTable::Coils, 2000},
        {2, TTable::DiscreteInputs, 2000},
        {3, TTable::HoldingRegisters, 125},
        {4, TTable::InputRegisters, 125},
    };
    Connect(9600); // 255 bytes take 266 ms
    // The fixed seed gives the same values in each run.
    std::minstd_rand random(3);
    for (const auto& [function, table, count] : cases) {
        TWords values(count);
        for (auto& value : values)
            value = static_cast<std::uint16_t>(random() % (ReadsBits(function) ? 2 : 65536));
        line.Slave.Set(table, 1, values);

        SetPoll(function, 1, static_cast<int>(count));
        ASSERT_EQ(PollOnce(), Valid);
        EXPECT_EQ(PolledValues(function, count), values);
    }
}

TEST_F(Workers, ReportWhatTheSlaveRefusesOrTheLineGarbles)
{
    Connect();
    // One register more than the 125 that a reply can hold.
    SetPoll(3, 1, 126);
    EXPECT_EQ(PollOnce(), "read: Exception : Illegal Data Value! - <time>");
    SetPoll(3, 1, 10);
    line.CorruptNextReply();
    EXPECT_EQ(PollOnce(), "read: Error : CRC error in received frame! - <time>");
    // The corruption hits one reply, so the same poll succeeds again.
    EXPECT_EQ(PollOnce(), Valid);
}

TEST_F(Workers, WriteWithEachFunction)
{
    // The writes build on each other, so their order matters: the second coil case still expects
    // the coil set by the first. Expected lists addresses 1 to 4. The value -2 is stored as
    // 0xFFFE, and 0x12345678 goes into two registers with its low word first.
    const struct {
        TWriteRequest Request;
        TTable Table;
        TWords Expected;
    } cases[] = {
        {{fcWriteSingleCoil, 3, 1, 1}, TTable::Coils, {0, 0, 1, 0}},
        {{fcWriteMultipleCoils, 2, 1, 1}, TTable::Coils, {0, 1, 1, 0}},
        {{fcWriteSingleCoil, 3, 1, 0}, TTable::Coils, {0, 1, 0, 0}},
        {{fcWriteSingleRegister, 1, 1, -2}, TTable::HoldingRegisters, {0xFFFE, 0, 0, 0}},
        {{fcWriteMultipleRegisters, 2, 1, 7}, TTable::HoldingRegisters, {0xFFFE, 7, 0, 0}},
        {{fcWriteMultipleRegisters, 3, 2, 0x12345678},
         TTable::HoldingRegisters,
         {0xFFFE, 7, 0x5678, 0x1234}},
    };
    Connect();
    for (const auto& write : cases) {
        QueueWrite(write.Request);
        EffectsUpTo("read: A frame is received");
        EXPECT_EQ(line.Slave.Get(write.Table, 1, 4), write.Expected);
    }
}

TEST_F(Workers, FindASlaveAndItsFirstAddress)
{
    line.Slave.Relocate(2, 21);
    Connect();
    BeginSearch(1, 1, 10, dtAny);
    SearchSendNext = true;
    // The first probe must be on the line before the step, which replaces it in the record.
    ASSERT_TRUE(Await([&] { return !RequestsOn(line).empty(); }));
    {
        // Slave 1 does not answer, so the search timer would tick.
        const std::scoped_lock lock(RecordLock);
        SearchSendNext = SearchStep(*AddressSearch);
    }

    EXPECT_THAT(EffectsUpTo("search ended"), testing::Contains(Valid));
    // With the workers ended, the search record can be read without the lock.
    Disconnect();
    EXPECT_EQ(AddressSearch->SearchState, ssFound);
    // Slave 2 begins at address 21, so steps of 10 from 1 try 1, 11 and 21, sent as 00, 0A and 14.
    EXPECT_EQ(RequestsOn(line),
              (std::vector{WithCRC("01 03 00 00 00 01"), WithCRC("02 03 00 00 00 01"),
                           WithCRC("02 03 00 0A 00 01"), WithCRC("02 03 00 14 00 01")}));
}

TEST_F(Workers, DoNotSpinOnAVanishedDevice)
{
    Connect();
    SetPoll(3, 1, 1);
    line.SetCondition(TCondition::Gone);
    PollTick = true;
    EXPECT_EQ(EffectsUpTo("write:"), TEffects{"write: Write Error - <time>"});

    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(500ms);
    // std::clock counts processor time of the whole process, so the sleep itself adds nothing.
    // Both workers together may use a tenth of a second during the half second.
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 10);
}

TEST_F(Workers, SurviveBeingPausedAndStoppedAtAnyMoment)
{
    // A fixed seed repeats the same commands, though the threads still interleave differently.
    std::minstd_rand random(5);
    window.FrameBox = "01 03 00 00 00 01 84 0A";
    for (int round = 0; round < 60; ++round) {
        Connect();
        for (int command = 0; command < 8; ++command) {
            switch (random() % 6) {
            case 0: SetPoll(3, 1, 1 + round); break;
            case 1: QueueWrite({fcWriteSingleRegister, 1, 1, round}); break;
            case 2: SendOnce = true; break;
            case 3: WriteThread->Suspend(); break;
            case 4: WriteThread->Resume(); break;
            default: WindowQueue.Perform();
            }
            PollTick = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 20));
        }
        // The last command may have left the send worker suspended or a request half done, and
        // Disconnect has to end both workers all the same.
        Disconnect();

        const std::size_t performed = window.Effects.size();
        WindowQueue.Perform();
        // Performing the queue again must add nothing: an ended worker leaves no work behind for
        // the window.
        ASSERT_EQ(window.Effects.size(), performed);
        ASSERT_FALSE(MonitorBusy);
    }
}
