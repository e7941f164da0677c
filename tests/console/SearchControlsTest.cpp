/*
 * Works the address search and checks which probes reach the line, how the search ends and which
 * buttons are enabled meanwhile. A search starts from the values in the edits and moves on by
 * answers from the line and by ticks of tmrFA. To get rare orders of events for certain, tests
 * emit the tick themselves, silence the line or leave a write queued, and then compare the line's
 * log, AddressSearch and the status texts.
 */
#include "engine/Requests.h"
#include "engine/Workers.h"
#include "tests/support/WindowTest.h"

namespace {

class SearchControls : public WindowTest {
protected:
    // Compared whole with EnabledButtons(), so a button that is enabled by mistake fails a test
    // just as a missing one does.
    static constexpr char SearchingButtons[] = "tbClosePort btnStpCntSnd btnStopFA tbStopFA";
    static constexpr char Failed[] = "red: Failed to find a successfull address...";
};

} // namespace

TEST_F(SearchControls, FindASlaveAndItsAddress)
{
    // Slave 5 has data from offset 30 on. The search starts at slave 4, which nobody answers for,
    // and on slave 5 steps by 15 from offset 10 through 25 to 40, the first offset that exists.
    line.Slave.Relocate(5, 30);
    Open();
    Paste(frmVN->edtFAScanRate, "1000");
    Type(frmVN->edtTrySlaveID, "4");
    Type(frmVN->edtTryAddress, "10");
    Type(frmVN->edtTryStep, "15");
    Click(frmVN->rbIR);
    Click(frmVN->btnStartFA);
    Click(frmVN->btnStpCntSnd); // enabled, but not for the search
    EXPECT_EQ(EnabledButtons(), SearchingButtons);

    EXPECT_TRUE(AwaitReadStatus(Timeout));
    EXPECT_TRUE(Await([] { return EnabledButtons() == IdleButtons; }));
    EXPECT_EQ(WriteStatus(), "teal: Trying...Slave:5, Function:0x04, Offset:40 - <time>");
    EXPECT_FALSE(frmVN->tmrFA->Enabled());

    emit frmVN->tmrFA->Timer(); // a tick that was already on its way
    // The late tick must leave the result standing.
    EXPECT_EQ(ReadStatus(), Valid);
}

TEST_F(SearchControls, RunOutOfSlavesOrOfFunctions)
{
    Open();
    Type(frmVN->edtTrySlaveID, "254");
    Click(frmVN->tbFA);
    EXPECT_TRUE(AwaitReadStatus(Failed));
    EXPECT_EQ(EnabledButtons(), IdleButtons);
    EXPECT_NE(frmVN->windowTitle(), "Function bitti");

    // One refusal, then silence: the timer takes the search through the other functions.
    line.Slave.Relocate(2, 1);
    // The Modbus exception answer of slave 1 to function 3, with code 1 for an illegal function.
    // The slave itself now listens to number 2, so the probes that follow for slave 1 meet
    // silence.
    line.AnswerNextWith(Hex("01 83 01 80 F0"));
    Paste(frmVN->edtFAScanRate, "1000");
    Type(frmVN->edtTrySlaveID, "1");
    Click(frmVN->tbFA);
    EXPECT_TRUE(Await([] { return EnabledButtons() == IdleButtons; }));
    EXPECT_EQ(ReadStatus(), Failed);
    EXPECT_EQ(WriteStatus(), "teal: Trying...Slave:1, Function:0x02, Offset:1 - <time>");
    EXPECT_EQ(frmVN->windowTitle(), "Function bitti");
}

TEST_F(SearchControls, AStopIsFinal)
{
    line.SetCondition(TCondition::Silent);
    Open();
    Click(frmVN->tbFA);
    emit frmVN->tmrFA->Timer();
    // The send worker asks for the timer as it takes the probe, and the stop overtakes that.
    ASSERT_TRUE(WorkUntil([&] { return !RequestsOn(line).empty(); }, [] {}));
    Click(frmVN->tbStopFA);
    EXPECT_TRUE(WriteThread->Suspended());
    // The ticks give the worker's late request for the timer time to arrive; it must not start
    // tmrFA again.
    EXPECT_TRUE(AwaitTicks(frmVN->tmrPoll, 2));
    EXPECT_FALSE(frmVN->tmrFA->Enabled());
    EXPECT_EQ(EnabledButtons(), IdleButtons);
    EXPECT_EQ(RequestsOn(line).size(), 1U);
}

TEST_F(SearchControls, AWriteThatWasLeftWaitingCostsNoProbe)
{
    const struct {
        const char *Slave, *TimeOut;
        std::chrono::milliseconds Held; ///< how long the write keeps the line
    } cases[] = {
        {"8", "1250", 1250ms}, // nobody answers the write
        {"9", "9000", 700ms},  // the answer comes when the first probe is built but not sent
    };
    for (const auto& [slave, timeOut, held] : cases) {
        TLine slow;
        slow.Slave.Relocate(9, 1);
        slow.SetTurnaround(held);
        Paste(frmInitialParameters->edtTimeOut, timeOut);
        Paste(frmVN->edtMdSlave, slave);
        // The write stays queued until the click on tbFA sets the worker going, and then goes out
        // ahead of the first probe.
        Open();
        QueueWrite({fcWriteSingleRegister, 1, 1, 7});
        const auto start = TClock::now();
        Click(frmVN->tbFA);
        // The write is request 0 and the probes for slaves 1, 2 and 3 follow it, so a probe lost
        // to the wait would show as a gap in these numbers.
        EXPECT_TRUE(Await([&] { return slow.Log().Requests.size() >= 4; }));
        Click(frmVN->tbClosePort);

        const auto requests = slow.Log().Requests;
        for (const int probe : {1, 2, 3})
            EXPECT_EQ(requests.at(probe).Bytes.front(), probe) << "after a write to " << slave;
        // The probe that was held back still gets a whole interval for its answer.
        EXPECT_GE(requests[2].Arrival - start, held + 290ms);
    }
}

TEST_F(SearchControls, ATickDoesNothingWhileTheProbeWaits)
{
    line.SetCondition(TCondition::Silent);
    // Nobody answers the write, so this long time-out keeps the line taken for the whole test and
    // the first probe cannot leave.
    Paste(frmInitialParameters->edtTimeOut, "99999");
    Open();
    QueueWrite({fcWriteSingleRegister, 1, 1, 7});
    WriteThread->Resume();
    ASSERT_TRUE(AwaitRequests(1));
    Click(frmVN->tbFA);
    for (int tick = 0; tick < 3; ++tick)
        emit frmVN->tmrFA->Timer();
    EXPECT_EQ(AddressSearch->TrySlaveID, 1);
}

TEST_F(SearchControls, ProbeForTheChosenDataType)
{
    Open();
    // The first pair fixes the element type, which the bare braces after it need.
    for (const auto& [button, type] : {std::pair(frmVN->rbCoil, dtCoil),
                                       {frmVN->rbDI, dtDiscreteInput},
                                       {frmVN->rbHR, dtHoldingRegister}}) {
        Click(button);
        Click(frmVN->btnStartFA);
        EXPECT_EQ(AddressSearch->TryDataType, type);
        // btnStartFA is disabled while a search runs, so the next round depends on this stop.
        Click(frmVN->btnStopFA);
    }
}

TEST_F(SearchControls, RefuseBadStartValues)
{
    const std::tuple<QLineEdit*, const char*, const char*> cases[] = {
        {frmVN->edtTrySlaveID, "256", "Input Error: Slave ID should be between 0-255"},
        {frmVN->edtTrySlaveID, "-1", "Input Error: Slave ID should be between 0-255"},
        {frmVN->edtTryAddress, "0", "Input Error: Data offset should be between 1-65536"},
        {frmVN->edtTryAddress, "65537", "Input Error: Data offset should be between 1-65536"},
        {frmVN->edtTryAddress, "", "Tolvex1_1: '' is not a valid integer value."},
        {frmVN->edtTryStep, "abc", "Tolvex1_1: 'abc' is not a valid integer value."},
    };
    Open();
    for (const auto& [edit, text, box] : cases) {
        Type(edit, text);
        Click(frmVN->btnStartFA);
        EXPECT_EQ(Boxes(), TTexts{box});
        EXPECT_EQ(EnabledButtons(), IdleButtons);
        EXPECT_FALSE(frmVN->tmrFA->Enabled());
        // 1 is valid in each of the three edits, so the next case is refused for its own value
        // alone.
        Type(edit, "1");
    }
}

TEST_F(SearchControls, TicksUnderTheScanRateMessageDoNothing)
{
    Open();
    Type(frmVN->edtFAScanRate, "");
    AddressSearch->SearchState = ssFound; // as an earlier search leaves it
    underBox = [] { EXPECT_TRUE(AwaitTicks(frmVN->tmrFA, 2)); };
    Click(frmVN->btnStartFA);
    EXPECT_EQ(Boxes(), TTexts(2, "Input Error: Scan rate should be between 300-20000 miliseconds"));
    EXPECT_THAT(ReadStatus(), testing::StartsWith("teal: Successfully opened"));
    // The empty scan rate has been replaced by the lowest one allowed.
    EXPECT_EQ(frmVN->tmrFA->Interval(), 300);
    EXPECT_TRUE(AwaitRequests(1)); // the search has kept its timer
}
