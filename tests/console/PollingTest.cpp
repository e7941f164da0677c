/*
 * Drives the polling controls against the bench slave and checks the grid, the status texts, the
 * message boxes and the frames sent. Tests put values straight into the slave's memory and wait
 * for them to appear, since replies arrive while the event loop runs. What a setting changes at
 * once is checked directly after it, without such a wait. Where leftovers from an earlier case
 * would matter, Restart gives the case a new window, while the fixture's line and its memory carry
 * on.
 */
#include "engine/Codec.h"
#include "tests/support/WindowTest.h"

#include <QScrollBar>

using Poll = WindowTest;

TEST_F(Poll, ShowsRegistersInEachFormat)
{
    // The first two pairs show the word order. The plain 32-bit formats take the second register
    // as the high word, so 0x0000 and 0xBF80 make 0xBF800000, which is -1 as a float. The inverse
    // formats take the first as the high word, so 0x4049 and 0x0FDB make 0x40490FDB, about
    // 3.14159.
    line.Slave.Set(TTable::HoldingRegisters, 1, {0x0000, 0xBF80, 0x4049, 0x0FDB, 0xFFFF});
    Paste(frmVN->edtMdLength, "5");
    OpenAndPoll();
    EXPECT_EQ(EnabledButtons(), SendingButtons);
    EXPECT_EQ(WriteStatus(), "teal: Poll frame is successfully sent - <time>");

    const TTexts single = {"40001", "40002", "40003", "40004", "40005"};
    const TTexts paired = {"40001", "-", "40003", "-", "40005"};
    // The fifth register has no partner, so it gives no 32-bit value.
    const std::pair<TValueFormat, TTexts> cases[] = {
        {vfLong, {"-1082130432", "", "266027081", "", ""}},
        {vfSigned, {"0", "-16512", "16457", "4059", "-1"}},
        {vfUnsigned, {"0", "49024", "16457", "4059", "65535"}},
        {vfHex, {"0x0000", "0xBF80", "0x4049", "0x0FDB", "0xFFFF"}},
        {vfLongInverse, {"49024", "", "1078530011", "", ""}},
        {vfFloat, {"-1", "", "2.16198290219055E-29", "", ""}},
        {vfFloatInverse, {"6.86972559150598E-41", "", "3.14159274101257", "", ""}},
        {vfBinary,
         {"0000000000000000", "1011111110000000", "0100000001001001", "0000111111011011",
          "1111111111111111"}},
    };
    for (const auto& [format, values] : cases) {
        Choose(frmVN->cbFormat, format);
        EXPECT_EQ(Values(), values);
        EXPECT_EQ(Keys(), Is32Bit(format) ? paired : single);
    }

    Choose(frmVN->cbFormat, vfLong);
    const auto before = std::pair(Keys(), Values());
    // A format that is not in the list leaves both columns as they were.
    Type(frmVN->cbFormat, "?");
    EXPECT_EQ(std::pair(Keys(), Values()), before);
    Click(frmVN->btnMdStop);
    EXPECT_EQ(EnabledButtons(), IdleButtons);
}

TEST_F(Poll, FollowsTheSettingsWhileItRuns)
{
    line.Slave.Set(TTable::Coils, 7, {1, 0, 1});
    line.Slave.Set(TTable::DiscreteInputs, 7, {0, 1, 1});
    line.Slave.Set(TTable::InputRegisters, 7, {4, 5, 6});
    OpenAndPoll();
    Type(frmVN->edtMdAddress, "7");
    Type(frmVN->edtMdLength, "3");
    // Three empty texts: a new offset or length removes the old values before any reply to the new
    // request.
    EXPECT_EQ(Values(), TTexts(3));

    Choose(frmVN->cbMdFunction, 3);
    EXPECT_EQ(Keys(), (TTexts{"30007", "30008", "30009"}));
    EXPECT_TRUE(AwaitValues({"4", "5", "6"}));

    Choose(frmVN->cbMdFunction, 1);
    // A change of table shows zeros at once, unlike a change of offset, which leaves the cells
    // empty.
    EXPECT_EQ(Values(), TTexts(3, "0"));
    EXPECT_EQ(Keys().front(), "10007");
    EXPECT_TRUE(AwaitValues({"0", "1", "1"}));

    Type(frmVN->cbMdFunction, "?"); // a typed function reads coils
    // Coils are shown in binary only, so this choice does not last.
    Choose(frmVN->cbFormat, vfFloat);
    EXPECT_EQ(frmVN->cbFormat->currentText(), "Binary");
    EXPECT_EQ(Keys(), (TTexts{"7", "8", "9"}));
    EXPECT_TRUE(AwaitValues({"1", "0", "1"}));

    Type(frmVN->cbMdFunction, "04-Read Input Registers \b"); // unless it equals an item
    EXPECT_EQ(Keys().front(), "30007");

    Type(frmVN->edtMdSlave, "9");
    // The first byte of an RTU request is the slave's ID.
    EXPECT_TRUE(Await([&] { return RequestsOn(line).back().front() == 9; }));
}

TEST_F(Poll, ShowsNoValueFromBeforeAChange)
{
    const std::function<void()> changes[] = {
        [] { Paste(frmVN->edtMdAddress, "5000"); },
        [] { Paste(frmVN->edtMdSlave, "2"); },
        [] { Paste(frmVN->edtMdLength, "1"); },
        [] { Click(frmVN->btnMdStop), Click(frmVN->btnMdPoll); },
        [] { Type(frmVN->cbFormat, "?"), Paste(frmVN->edtMdAddress, "2"); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        Restart();
        // The line outlives the window and was silenced by the previous case, so it has to be made
        // sound again.
        line.SetCondition(TCondition::Sound);
        line.Slave.Set(TTable::HoldingRegisters, 1, {111});
        OpenAndPoll();
        // Silenced before the change, so that no new reply can fill the grid and hide an old value
        // that stayed.
        line.SetCondition(TCondition::Silent);
        change();
        EXPECT_EQ(Values().front(), "");
        // Choosing a format redraws the grid, which must not bring the old value back from the
        // buffer.
        Choose(frmVN->cbFormat, vfUnsigned);
        EXPECT_EQ(Values().front(), "");
    }

    // With no format chosen there are no zeros to show, but the other table's values must go.
    line.SetCondition(TCondition::Sound);
    // The last change left the offset at 2, so the 111 at address 1 is not read and all ten values
    // are zero.
    ASSERT_TRUE(AwaitValues(TTexts(10, "0")));
    Type(frmVN->cbFormat, "?");
    Choose(frmVN->cbMdFunction, 3);
    EXPECT_EQ(Values(), TTexts(10));
}

TEST_F(Poll, AReplyInFlightIsNotShownUnderTheNewOffset)
{
    // The slower slave answers the old poll only after the new one has gone out.
    for (const auto turnaround : {150ms, 750ms}) {
        SCOPED_TRACE(turnaround.count());
        Restart();
        TLine slow;
        slow.SetTurnaround(turnaround);
        slow.Slave.Set(TTable::HoldingRegisters, 1, {111, 222});
        Paste(frmVN->edtMdLength, "1");
        Open();
        Click(frmVN->btnMdPoll);
        // The offset must change while a request is out and unanswered, so the test first waits
        // until the slave's side has seen one.
        ASSERT_TRUE(Await([&] { return !RequestsOn(slow).empty(); }));
        Paste(frmVN->edtMdAddress, "2");
        // Waits for any value at all. Waiting for 222 itself would pass even if 111 had been shown
        // for a moment.
        EXPECT_TRUE(Await([] { return !Values().front().empty(); }));
        EXPECT_EQ(Values(), TTexts{"222"});
    }
}

TEST_F(Poll, ReportsExceptionsDiscardsAndTimeOuts)
{
    OpenAndPoll();
    // An exception reply from slave 1: 83 is function 03 with its top bit set, 02 is the exception
    // code, and the last two bytes are the CRC.
    line.AnswerNextWith(Hex("01 83 02 C0 F1"));
    EXPECT_TRUE(AwaitReadStatus("red: Exception : Illegal Data Address! - <time>"));
    line.CorruptNextReply();
    EXPECT_TRUE(AwaitReadStatus("silver: Error : CRC error in received frame! - <time>"));
    line.SetCondition(TCondition::Silent);
    EXPECT_TRUE(AwaitReadStatus(Timeout)); // although each poll comes before the time is up
    // The new format makes the grid draw again from the stored values, which shows that they have
    // survived, not just their old texts.
    Choose(frmVN->cbFormat, vfHex);
    EXPECT_EQ(Values(), TTexts(10, "0x0000")); // the last values have stayed through it all
    line.SetCondition(TCondition::Sound);
    EXPECT_TRUE(AwaitReadStatus(Valid));
    EXPECT_THAT(MonitorColors(), testing::IsSupersetOf({clBlue, clBlack, clRed, clSilver}));
}

TEST_F(Poll, RefusesBadSettingsAsTheyAreTypedAndAtTheStart)
{
    const std::string slave = "Input Error: Slave ID should be between 0-255";
    const std::string offset = "Input Error: Data offset should be between 1-65536";
    const std::string length = "Input Error: Length should be between 1-65536";
    // Each bad text is checked twice, while it is entered and when polling starts, and the two
    // checks may differ: an empty slave ID raises no box until the start, and some messages name
    // other limits.
    const struct {
        QLineEdit* Edit;
        const char* Text;
        TTexts WhenTyped;
        std::string AtStart;
    } cases[] = {
        {frmVN->edtMdSlave, "", {}, slave},
        {frmVN->edtMdSlave, "256", {slave}, slave},
        {frmVN->edtMdSlave, "-1", {slave}, slave},
        {frmVN->edtMdAddress, "1 ", {offset}, offset},
        {frmVN->edtMdAddress, "0", {"Input Error: Data offset should be between 1-65535"}, offset},
        {frmVN->edtMdAddress, "65537", {offset}, offset},
        {frmVN->edtMdLength, "x", {length}, length},
        {frmVN->edtMdLength, "0", {"Input Error: Length should be between 1-2000"}, length},
        {frmVN->edtMdLength, "65537", {"Input Error: Length can not be greater than 2000"}, length},
    };
    Open();
    for (const auto& [edit, text, whenTyped, atStart] : cases) {
        SCOPED_TRACE(text);
        const QString good = edit->text();
        // The frame and the keys are compared together, to show that a refused text changes
        // neither the request nor the grid.
        const auto before = std::pair(PollFrameOf(*ModbusRequest), Keys());
        text[0] ? Paste(edit, text) : Type(edit, text);
        EXPECT_EQ(Boxes(), whenTyped);
        Click(frmVN->tbStartPoll);
        EXPECT_EQ(Boxes(), TTexts{atStart});
        EXPECT_EQ(EnabledButtons(), IdleButtons);
        EXPECT_EQ(std::pair(PollFrameOf(*ModbusRequest), Keys()), before);
        // Puts the good text back, so that each case has just one bad setting.
        Paste(edit, good);
    }
}

TEST_F(Poll, ClampsTheScanRateAndStartsDespiteABadOne)
{
    Open();
    // Numbers out of range are moved to the nearest limit: 50000 becomes 20000 and -5 becomes 300.
    for (const auto& [text, interval] : {std::pair("50000", 20000), {"-5", 300}, {"450", 450}}) {
        Paste(frmVN->edtScanRate, text);
        EXPECT_EQ(frmVN->tmrPoll->Interval(), interval);
    }
    Type(frmVN->edtScanRate, "");
    EXPECT_EQ(Boxes(), TTexts());
    Click(frmVN->btnMdPoll);
    EXPECT_EQ(Boxes(), TTexts{"Input Error: Scan rate should be between 300-20000 miliseconds"});
    // The empty text raises a box at the start but does not prevent it, and the last good
    // interval, 450, stays in force.
    EXPECT_EQ(frmVN->tmrPoll->Interval(), 450);
    // Slave 1, function 3, offset 0 and quantity 0x000A, which is 10, followed by the CRC.
    EXPECT_EQ(frmVN->edtWrite->text(), "[01][03][00][00][00][0A][C5][CD]");
    EXPECT_TRUE(AwaitReadStatus(Valid));
}

TEST_F(Poll, TheParametersDialogSetsTheTimeOut)
{
    Type(frmInitialParameters->edtTimeOut, "250");
    Type(frmInitialParameters->edtTimeOut, "");
    Type(frmInitialParameters->edtTimeOut, "0a");
    EXPECT_EQ(Boxes(),
              TTexts(2, "Input Error: Time out should be positive integer in miliseconds"));
    // The two refused texts leave the 250 in place, and setting the interval does not start the
    // timer.
    EXPECT_EQ(frmVN->tmrTimeout->Interval(), 250);
    EXPECT_FALSE(frmVN->tmrTimeout->Enabled());
}

TEST_F(Poll, ALengthTooLongForModbusStillGoesOut)
{
    Open();
    // One more than the 16-bit quantity field of a Modbus request can hold. The grid still gets
    // all its rows, so the last key is 40001 + 65535 = 105536.
    Paste(frmVN->edtMdLength, "65536");
    Boxes();
    Click(frmVN->btnMdPoll);
    EXPECT_TRUE(AwaitReadStatus("red: Exception : Illegal Data Value! - <time>"));
    EXPECT_EQ(Keys().back(), "105536");

    // Only the rows that the value buffer covers ever show anything.
    Choose(frmVN->cbMdFunction, 3);
    // The three counts are the same 256 bytes: 128 registers of 2 bytes, 64 floats of 4 bytes, and
    // 2048 single bits.
    EXPECT_EQ(std::ranges::count(Values(), "0"), 128);
    Choose(frmVN->cbFormat, vfFloat);
    EXPECT_EQ(std::ranges::count(Values(), "0"), 64);
    Choose(frmVN->cbMdFunction, 0);
    EXPECT_EQ(std::ranges::count(Values(), "0"), 2048);
}

TEST_F(Poll, ARedrawKeepsTheSelectionAndARebuildResetsIt)
{
    TValueListEditor* grid = frmVN->vleModbusView;
    Paste(frmVN->edtMdLength, "60");
    OpenAndPoll();
    ClickCell(4);
    grid->verticalScrollBar()->setValue(30);
    // Rows count from 0, so address 60 is row 59. Its new value proves that a redraw has happened
    // before the selection and the scroll position are checked.
    line.Slave.Set(TTable::HoldingRegisters, 60, {7});
    ASSERT_TRUE(Await([&] { return grid->Value(59) == "7"; }));
    EXPECT_EQ(grid->SelectedRow(), 4);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 30);

    // One more row forces the grid to be rebuilt, which puts the selection and the scroll position
    // back to the top.
    Paste(frmVN->edtMdLength, "61");
    EXPECT_EQ(grid->SelectedRow(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}
