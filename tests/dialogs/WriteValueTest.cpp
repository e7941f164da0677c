/*
 * Follows a value from the write dialog to the slave. The table tests call RegisterWrite and
 * CoilWrite, which return a write or throw the reason against it. The window tests poll,
 * double-click a cell to show the dialog, press Button2 and compare the slave's memory, the grid
 * and the requests on the line. The dialog depends on the grid's row, cbMdFunction and cbFormat,
 * so tests change one of these and read the dialog back with Shown(). Writes leave later through
 * the send worker, hence the waits before a comparison.
 */
#include "dialogs/WriteText.h"
#include "platform/NumberText.h"
#include "tests/support/WindowTest.h"

namespace {

class WriteValue : public WindowTest {
protected:
    // Folds the dialog into one text, such as "Write to coils 2=True". A hidden edtValue means
    // coils, and then the checked radio button gives the value; the two function boxes must agree
    // with that.
    static std::string Shown()
    {
        const TfrmWriteValue& dialog = *frmWriteValue;
        const bool coils = !dialog.edtValue->isVisible();
        EXPECT_EQ(dialog.gbCoilFunction->isVisible(), coils);
        EXPECT_NE(dialog.gbRegisterFunction->isVisible(), coils);
        QString value = coils ? "" : dialog.edtValue->text();
        for (const QRadioButton* choice : {dialog.rdWrTrue, dialog.rdWrFalse})
            value += choice->isVisible() && choice->isChecked() ? choice->text() : "";
        return (dialog.windowTitle() + " " + dialog.edtAddress->text() + "=" + value).toStdString();
    }

    /// Leaves the dialog showing the first row, and the send worker paused.
    static void ShowAndStopPolling()
    {
        OpenAndPoll();
        DoubleClickCell(0);
        Click(frmVN->btnMdStop);
        EXPECT_TRUE(AwaitTicks(frmVN->tmrPoll, 1));
    }

    // Makes the grid begin anew, which is one of the ways in which it leaves the dialog's row
    // behind.
    static void RestartPolling()
    {
        Click(frmVN->btnMdStop);
        Click(frmVN->btnMdPoll);
    }

    /// The function codes of the writes that the line has carried.
    TBytes WritesOnTheLine() const
    {
        TBytes functions;
        // The second byte of a request is its function code. Modbus reads have the codes 1 to 4,
        // so the comparison drops the polls and keeps the writes.
        for (const TBytes& request : RequestsOn(line)) {
            if (request.at(1) > fcReadInputRegisters)
                functions.push_back(request[1]);
        }
        return functions;
    }
};

/// "address: quantity x value", or the reason for the refusal.
std::string Outcome(int function, const char* key, const char* text, TValueFormat format)
{
    // A refusal is an exception, and its text takes the place of the result so that one table can
    // hold both. The value has at least one hex digit: 5 stays "5", while -32768 shows its
    // extended sign as FFFF8000.
    try {
        const auto write = RegisterWrite(static_cast<TFunctionCode>(function), key, text, format);
        return IntToStr(write.Address) + ": " + IntToStr(write.Quantity) + " x " +
               IntToHex(write.Value, 1);
    } catch (const EConvertError& error) {
        return error.what();
    }
}

} // namespace

TEST(WriteText, GivesTheWriteOrTheReasonToRefuse)
{
    // Function 16 wants a whole number in the integer formats, while 6 cuts off the fraction: 12.7
    // becomes C and -3.9 becomes -3. Long and float take two registers under 16 but one under 6.
    // The key less 40000 is the address, so 105536 is the last one, 65536, and a long there is
    // refused because its second register would lie beyond. Cases without a key of their own use
    // 40001.
    const struct {
        int Function;
        TValueFormat Format;
        const char *Text, *Expected;
        const char* Key = "40001";
    } cases[] = {
        {16, vfSigned, "65535", "1: 1 x FFFF"},
        {16, vfNone, "-32768", "1: 1 x FFFF8000"},
        {16, vfUnsigned, "65536", "'65536' does not fit a 16-bit register"},
        {16, vfSigned, "-32769", "'-32769' does not fit a 16-bit register"},
        {16, vfSigned, "12.7", "'12.7' is not a valid integer value"},
        {6, vfSigned, "12.7", "1: 1 x C"},
        {6, vfFloat, "-3.9", "1: 1 x FFFFFFFD"},
        {6, vfLong, "70000", "'70000' does not fit a 16-bit register"},
        {6, vfSigned, "4294967297", "'4294967297' does not fit a 16-bit register"},
        {6, vfSigned, "1e19", "Invalid floating point operation"},
        {6, vfSigned, "abc", "'abc' is not a valid floating point value"},
        {6, vfBinary, "101", "1: 1 x 5"},
        {6, vfBinary, "2", "'2' is not a valid integer value"},
        {16, vfBinary, "", "'' is not a valid integer value"},
        {16, vfBinary, "00000000000000001", "'00000000000000001' is not a valid integer value"},
        {16, vfLong, "2147483648", "'2147483648' is not a valid integer value"},
        {16, vfFloat, "3.4028235e38", "1: 2 x 7F7FFFFF"},
        {16, vfFloatInverse, "-1e39", "Floating point overflow"},
        {16, vfFloat, "NAN", "'NAN' is not a valid floating point value"},
        {16, vfLong, "1", "'-' is not a valid integer value", "-"},
        {16, vfSigned, "1", "65536: 1 x 1", "105536"},
        {16, vfSigned, "1", AddressRangeText, "105537"},
        {16, vfLong, "1", AddressRangeText, "105536"},
        {16, vfSigned, "1", AddressRangeText, "40000"},
    };
    for (const auto& [function, format, text, expected, key] : cases)
        EXPECT_EQ(Outcome(function, key, text, format), expected);
    // One past the highest address; coil keys carry no leading 4.
    EXPECT_THROW(CoilWrite(fcWriteSingleCoil, "65537", true), EConvertError);
}

TEST_F(WriteValue, WritesRegistersInEachFormat)
{
    // Memory is registers 3 and 4 after the write. A long puts its low word first, so 65538, or
    // 0x00010002, gives {2, 1}; the inverse formats put the high word first. The formats of one
    // register come before the others because they expect register 4 to be still 0.
    const struct {
        int Function;
        TValueFormat Format;
        const char* Text;
        TWords Memory;
    } cases[] = {
        {16, vfSigned, "-2", {0xFFFE, 0}},
        {6, vfUnsigned, "40000", {40000, 0}},
        {16, vfHex, "0xBEEF", {0xBEEF, 0}},
        {16, vfBinary, "0000000000000101", {5, 0}},
        {6, vfBinary, "1000000000000001", {0x8001, 0}},
        {16, vfLong, "65538", {2, 1}},
        {16, vfLongInverse, "-65533", {0xFFFF, 3}},
        {16, vfFloat, "1.5", {0, 0x3FC0}},
        {16, vfFloatInverse, "-2.25", {0xC010, 0}},
    };
    OpenAndPoll();
    DoubleClickCell(2);
    TBytes functions;
    for (const auto& [function, format, text, memory] : cases) {
        SCOPED_TRACE(text);
        // The format comes before the text, since a change of format rewrites what the edit holds.
        Choose(frmVN->cbFormat, format);
        Click(function == 6 ? frmWriteValue->rb06 : frmWriteValue->rb16);
        Type(frmWriteValue->edtValue, text);
        Click(frmWriteValue->Button2);
        // The grid gets the value back by polling in the same format, so the texts above are
        // written just as the grid shows them.
        ASSERT_TRUE(Await([&] { return Values()[2] == text; }));
        EXPECT_EQ(line.Slave.Get(TTable::HoldingRegisters, 3, 2), memory);
        functions.push_back(static_cast<std::uint8_t>(function));
    }
    // One press must give one write, with the function that was chosen for it.
    EXPECT_EQ(WritesOnTheLine(), functions);
}

TEST_F(WriteValue, WritesCoils)
{
    line.Slave.Set(TTable::Coils, 1, {0, 1, 0});
    Choose(frmVN->cbMdFunction, 0);
    Paste(frmVN->edtMdLength, "3");
    OpenAndPoll();
    DoubleClickCell(1);
    EXPECT_EQ(Shown(), "Write to coils 2=True");
    Click(frmWriteValue->rdWrTrue); // a second click must not take the choice back
    ClickCell(2);                   // another row leaves the choice as it is
    EXPECT_EQ(Shown(), "Write to coils 3=True");
    Click(frmWriteValue->Button2);
    EXPECT_TRUE(AwaitValues({"0", "1", "1"}));

    ClickCell(1);
    Click(frmWriteValue->rdWrFalse);
    Click(frmWriteValue->rb05);
    Click(frmWriteValue->Button2);
    EXPECT_TRUE(AwaitValues({"0", "0", "1"}));
    EXPECT_EQ(line.Slave.Get(TTable::Coils, 1, 3), (TWords{0, 0, 1}));
    // The first write used function 15, for several coils; the second used 5 after the click on
    // rb05.
    EXPECT_EQ(WritesOnTheLine(), (TBytes{15, 5}));
}

TEST_F(WriteValue, FollowsTheGridAndTheFunction)
{
    line.Slave.Set(TTable::HoldingRegisters, 5, {55, 66});
    DoubleClickCell(4);
    EXPECT_FALSE(frmWriteValue->isVisible()); // not while nothing is polled
    OpenAndPoll();
    ClickCell(4);
    // A double click on the header opens the dialog too, for the row that is current.
    QTest::mouseDClick(frmVN->vleModbusView->horizontalHeader()->viewport(), Qt::LeftButton);
    EXPECT_EQ(Shown(), "Write to registers 40005=55");
    EXPECT_TRUE(frmWriteValue->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::keyClick(frmVN->vleModbusView, Qt::Key_Down);
    EXPECT_EQ(Shown(), "Write to registers 40006=66");

    Choose(frmVN->cbMdFunction, 0);
    EXPECT_EQ(Shown(), "Write to coils 6=False");
    Choose(frmVN->cbMdFunction, 2);
    EXPECT_EQ(Shown(), "Write to registers 40006=");
    Type(frmWriteValue->edtValue, "1");
    // Two rows no longer reach register 6, yet the dialog keeps its address and the text typed so
    // far.
    Paste(frmVN->edtMdLength, "2");
    EXPECT_EQ(Shown(), "Write to registers 40006=1");

    Click(frmWriteValue->btnWriteCancel);
    EXPECT_FALSE(frmWriteValue->isVisible());
}

TEST_F(WriteValue, ARefusedWritePutsNothingOnTheLine)
{
    OpenAndPoll();
    DoubleClickCell(0);
    QTest::keyClicks(frmWriteValue->focusWidget(), "70000"); // it opens ready to be typed over
    Click(frmWriteValue->Button2);
    EXPECT_EQ(Boxes(), TTexts{"Tolvex1_1: '70000' does not fit a 16-bit register."});
    EXPECT_EQ(Shown(), "Write to registers 40001=70000");

    // The second row would be address 65537, one beyond the range.
    Paste(frmVN->edtMdAddress, "65536");
    ClickCell(1);
    Click(frmWriteValue->Button2);
    EXPECT_EQ(Boxes(), TTexts{"Tolvex1_1: Data offset should be between 1-65536."});

    Paste(frmVN->edtMdAddress, "1");
    // Items 1 and 3 are the read-only data, discrete inputs and input registers, for which the
    // button must do nothing.
    for (const int readOnlyFunction : {1, 3}) {
        Choose(frmVN->cbMdFunction, readOnlyFunction);
        Click(frmWriteValue->Button2);
    }
    // Two more polls have passed the worker by then, so a write queued by mistake would be in the
    // log.
    EXPECT_TRUE(AwaitRequests(RequestsOn(line).size() + 2));
    EXPECT_EQ(WritesOnTheLine(), TBytes());
}

TEST_F(WriteValue, WhileStoppedTheNewestWriteWaitsForTheNextCommand)
{
    ShowAndStopPolling();
    for (const char* text : {"1", "2"}) {
        Type(frmWriteValue->edtValue, text);
        Click(frmWriteValue->Button2);
        // Leaves time for a write that wrongly slips out while polling is stopped.
        EXPECT_TRUE(AwaitTicks(frmVN->tmrPoll, 1));
    }
    EXPECT_EQ(WritesOnTheLine(), TBytes());

    Click(frmVN->btnMdPoll);
    // The 2 has replaced the waiting 1, so a single write goes out ahead of the new polling.
    EXPECT_TRUE(Await([] { return Values()[0] == "2"; }));
    EXPECT_EQ(WritesOnTheLine(), TBytes{16});
}

TEST_F(WriteValue, NoWriteOutlivesItsConnection)
{
    ShowAndStopPolling();
    Click(frmWriteValue->Button2);
    Click(frmVN->tbClosePort);
    // Closing the port drops the waiting write and reports it as failed.
    EXPECT_EQ(WriteStatus(), "teal: Write Error - <time>");

    Click(frmWriteValue->Button2);
    EXPECT_EQ(Boxes(), TTexts{"Tolvex1_1: Not connected."});
    OpenAndPoll();
    // The new connection must not carry the write left over from the old one.
    EXPECT_EQ(WritesOnTheLine(), TBytes());
}

TEST_F(WriteValue, AWriteDoesNotTakeThePlaceOfAContinuousFrame)
{
    ShowAndStopPolling();
    Click(frmWriteValue->Button2);
    Paste(frmVN->edtWrite, "01 03 00 00 00 01 84 0A");
    Click(frmVN->btnSndCnt);
    // Of these requests one is the write that was waiting and the others are the frame, which
    // keeps repeating.
    EXPECT_TRUE(AwaitRequests(RequestsOn(line).size() + 3));
    Click(frmWriteValue->Button2);
    EXPECT_TRUE(AwaitRequests(RequestsOn(line).size() + 3));
    EXPECT_EQ(WritesOnTheLine(), (TBytes{16, 16}));
    // The edit shows the frame's echo; the bytes of a write must not turn up there.
    EXPECT_EQ(frmVN->edtWrite->text(), "[01][03][00][00][00][01][84][0A]");
}

TEST_F(WriteValue, OffersOnlyTheSlavesValueInTheChosenFormat)
{
    line.Slave.Set(TTable::HoldingRegisters, 1, {5, 1});
    Choose(frmVN->cbFormat, vfBinary);
    OpenAndPoll();
    DoubleClickCell(0);
    // From here on the dialog has to convert the words already read, as no poll brings new ones.
    Click(frmVN->btnMdStop);
    Choose(frmVN->cbFormat, vfSigned);
    EXPECT_EQ(Shown(), "Write to registers 40001=5");
    Choose(frmVN->cbFormat, vfLong);
    // The low word comes first: 1 * 65536 + 5.
    EXPECT_EQ(Shown(), "Write to registers 40001=65541");

    // With no format chosen, the grid's binary digits would be read as a decimal number.
    Choose(frmVN->cbFormat, vfBinary);
    QTest::keyClick(frmVN->cbFormat, Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "Write to registers 40001=");

    Choose(frmVN->cbMdFunction, 3);
    Choose(frmVN->cbFormat, vfHex);
    ClickCell(1);
    EXPECT_EQ(Values()[1], "0x0000");
    // The zeros in the grid do not come from the slave, as nothing has been read for this
    // function, so the dialog offers no value.
    EXPECT_EQ(Shown(), "Write to registers 30002=");
}

TEST_F(WriteValue, AChangeOfFormatKeepsARegisterThatTheGridHasLeft)
{
    // Three ways to take register 6 out of the grid's hands while the dialog still shows it.
    const std::pair<const char*, void (*)()> cases[] = {
        {"restart", RestartPolling},
        {"length", [] { Paste(frmVN->edtMdLength, "8"); }},
        {"offset", [] { Paste(frmVN->edtMdAddress, "100"); }},
    };
    line.Slave.Set(TTable::HoldingRegisters, 6, {66});
    for (const auto& [name, leaveTheItem] : cases) {
        SCOPED_TRACE(name);
        Restart();
        OpenAndPoll();
        DoubleClickCell(5);
        Choose(frmVN->cbFormat, vfLong); // a row stays the dialog's own while its key is "-"
        Choose(frmVN->cbFormat, vfHex);
        // 0x42 is the 66 set above.
        EXPECT_EQ(Shown(), "Write to registers 40006=0x0042");

        leaveTheItem();
        Choose(frmVN->cbFormat, vfSigned);
        QTest::keySequence(frmWriteValue->edtValue, QKeySequence::Undo); // the old text is gone
        // The address stays, but the hex text goes: read as a signed number it would mean
        // something else, and the grid can no longer supply the value.
        EXPECT_EQ(Shown(), "Write to registers 40006=");
    }
}

TEST_F(WriteValue, AChangeOfFormatKeepsACoilThatTheGridHasLeft)
{
    line.Slave.Set(TTable::Coils, 6, {1});
    Choose(frmVN->cbMdFunction, 0);
    OpenAndPoll();
    DoubleClickCell(5);
    RestartPolling();
    Choose(frmVN->cbFormat, vfHex);
    // Unlike a register's text, a coil's choice means the same in each format and so survives the
    // change.
    EXPECT_EQ(Shown(), "Write to coils 6=True");

    // Cleared again so that the write shows as a change.
    line.Slave.Set(TTable::Coils, 6, {0});
    Click(frmWriteValue->Button2);
    // Ends at the first change to the six coils, so a write to the wrong one fails in the
    // comparison below and not by running out of time.
    EXPECT_TRUE(Await([&] { return line.Slave.Get(TTable::Coils, 1, 6) != TWords(6); }));
    EXPECT_EQ(line.Slave.Get(TTable::Coils, 1, 6), (TWords{0, 0, 0, 0, 0, 1}));
}

TEST_F(WriteValue, EnterPressesOnlyTheButtonThatHasTheFocus)
{
    Open();
    // Shown directly, because a double click does not open it while nothing is polled.
    frmWriteValue->Show();
    Paste(frmVN->edtMdAddress, "2");
    ClickCell(0);
    Type(frmWriteValue->edtValue, "7");
    for (QWidget* control : QWidgetList{frmWriteValue->edtValue, frmWriteValue->rb06}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
    }
    frmWriteValue->Button2->setFocus();
    // The last argument marks the event as a repeat of a key held down, which must not press the
    // button.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QApplication::sendEvent(frmWriteValue->Button2, &held);
    EXPECT_FALSE(WritePending);

    QTest::keyClick(frmWriteValue->Button2, Qt::Key_Return);
    // No command has set the worker going, so the accepted write is still waiting and can be seen
    // here.
    EXPECT_TRUE(WritePending);
    frmWriteValue->btnWriteCancel->setFocus();
    // Enter on the number pad is a key of its own in Qt and has to work like Return.
    QTest::keyClick(frmWriteValue->btnWriteCancel, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(frmWriteValue->isVisible());
}
