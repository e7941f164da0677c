/*
 * Checks what opening a port, failing to open it and closing it do to the window. The fixture
 * keeps a table of states, each with the clicks that lead into it, and two tests walk that table:
 * one closes the port in each state, the other closes the window. The line is silent there, so no
 * reply can move a state on before the close. The remaining tests take single cases, such as a
 * frame that is dropped or a time-out still running.
 */
#include "engine/Port.h"
#include "engine/Requests.h"
#include "engine/Workers.h"
#include "tests/support/WindowTest.h"

#include <QSignalSpy>

#include <fstream>

namespace {

class Connection : public WindowTest {
protected:
    static constexpr char AskedForText[] = "asked for the frame text";

    /// The states of an open port, each with the way into it.
    const std::vector<std::pair<std::string, std::function<void()>>> states = {
        {"idle", [] {}},
        {"polling", [this] { Command(frmVN->tbStartPoll); }},
        {"sending", [this] { Command(frmVN->btnSndCnt); }},
        {"searching", [this] { Command(frmVN->tbFA); }},
        {AskedForText, [] { Click(frmVN->btnSend); }},
        {"stopped",
         [this] {
             Command(frmVN->tbStartPoll);
             Click(frmVN->tbStopPoll);
         }},
    };

    // The text in edtWrite is what btnSend sends in the state that asks for it.
    void OpenOnASilentLine()
    {
        line.SetCondition(TCondition::Silent);
        Open();
        Paste(frmVN->edtWrite, "01");
    }

private:
    void Command(QAbstractButton* button)
    {
        // Waits for one request more than before, so that the close which follows meets a state
        // that has already reached the line.
        const std::size_t before = line.Log().Requests.size();
        Click(button);
        ASSERT_TRUE(AwaitRequests(before + 1));
    }
};

} // namespace

TEST_F(Connection, OpensWithTheDialogsSettings)
{
    // Starts away from the monitor's page, so that opening has a page to turn. The spy is made
    // afterwards and does not count this turn.
    TurnTo(frmVN->edtWrite);
    const QSignalSpy pageTurns(frmVN->PageControl1, &QTabWidget::currentChanged);
    Click(frmVN->tbOpenPort);
    EXPECT_EQ(ReadStatus(), "teal: Successfully opened COM1,9600,8,NONE,1");
    EXPECT_EQ(WriteStatus(), "black: ");
    EXPECT_EQ(EnabledButtons(), IdleButtons);
    EXPECT_EQ(frmVN->PageControl1->currentWidget(), frmVN->TabSheet6);
    Click(frmVN->tbClosePort);

    const TfrmInitialParameters& dialog = *frmInitialParameters;
    Click(frmVN->tbInitialParameters);
    EXPECT_EQ(dialog.cbParity->ItemIndex(), -1);
    EXPECT_EQ(dialog.cbCom->itemData(0, Qt::ToolTipRole), line.Device().c_str());
    Choose(dialog.cbBaudRate, 4);
    Choose(dialog.cbDataBits, 0);
    Choose(dialog.cbParity, 2);
    Choose(dialog.cbStopBits, 1);
    Click(frmVN->tbOpenPort);
    EXPECT_EQ(ReadStatus(), "teal: Successfully opened COM1,19200,7,ODD,2");
    EXPECT_EQ(SerialPort->CommState, (DCB{19200, 7, ODDPARITY, TWOSTOPBITS}));
    Click(frmVN->tbClosePort);

    // All four typed settings are replaced, but not alike: 300 baud and 5 data bits already read
    // 9600 and 8 in the status, while parity X and 3 stop bits keep their text there and become no
    // parity and one stop bit only in CommState.
    Type(dialog.cbBaudRate, "300");
    Type(dialog.cbDataBits, "5");
    Type(dialog.cbParity, "X");
    Type(dialog.cbStopBits, "3");
    Click(frmVN->tbOpenPort);
    EXPECT_EQ(ReadStatus(), "teal: Successfully opened COM1,9600,8,X,3");
    EXPECT_EQ(SerialPort->CommState, (DCB{9600, 8, NOPARITY, ONESTOPBIT}));
    EXPECT_EQ(pageTurns.count(), 2); // to the monitor and back, the first time only
}

TEST_F(Connection, EachFailureLeavesTheWindowClosed)
{
    const auto failure = [] {
        Click(frmVN->tbOpenPort);
        EXPECT_EQ(EnabledButtons(), ClosedButtons);
        EXPECT_EQ(WriteStatus(), "black: Not Connected");
        return ReadStatus();
    };

    Type(frmInitialParameters->cbStopBits, "one");
    EXPECT_EQ(failure(), "black: Not Connected");
    EXPECT_EQ(Boxes(), TTexts{"Fatal Error: Problem in opening port"});
    Type(frmInitialParameters->cbStopBits, "1");

    // A second port record in this process plays the other application. It must be closed again
    // before the next case, which expects a different failure.
    TSerialPort holder{};
    ASSERT_EQ(OpenPort(holder, "COM1", 9600, 8, 0, 1), opOpened);
    EXPECT_EQ(failure(), "red: COM1 is opened by another application!");
    ClosePort(holder);

    line.SetCondition(TCondition::Gone);
    EXPECT_EQ(failure(), "red: COM1 does not exist!");

    // Puts an ordinary file where the device was: it exists and can be opened, but does not accept
    // terminal settings.
    std::ofstream(line.Device()) << "not a terminal";
    EXPECT_EQ(failure(), "red: COM1 could not be configured!");
    EXPECT_EQ(failure(), "red: COM1 could not be configured!"); // so it was not kept open
}

TEST_F(Connection, ClosePortEndsEveryState)
{
    for (const auto& [name, enter] : states) {
        SCOPED_TRACE(name);
        OpenOnASilentLine();
        // Counted before the state is entered, so that an unchanged count later shows that nothing
        // was sent.
        const std::size_t sent = MonitorColors().size();
        enter();
        Click(frmVN->tbClosePort);
        EXPECT_EQ(ReadStatus(), "red: Not connected");
        EXPECT_EQ(EnabledButtons(), ClosedButtons);
        EXPECT_FALSE(frmVN->tmrPoll->Enabled() || frmVN->tmrFA->Enabled());
        EXPECT_FALSE(Polling || SendContinuously || Searching || SearchSendNext);
        // Delivers whatever the workers had queued before the close, which could still change the
        // write status.
        QApplication::processEvents();
        // Only a "Send" that the worker had not yet taken leaves a text.
        const bool dropped = MonitorColors().size() == sent && name == AskedForText;
        EXPECT_EQ(MaskTime(frmVN->lblWriteStatus->text().toStdString()),
                  dropped ? "Write Error - <time>" : "");
    }
}

TEST_F(Connection, ClosePortReportsAFrameThatItDrops)
{
    const auto expectDropped = [] {
        Click(frmVN->tbClosePort);
        EXPECT_THAT(WriteStatus(), testing::EndsWith(": Write Error - <time>"));
        EXPECT_FALSE(SendOnce || WritePending);
    };
    // The long time-out keeps the first write waiting for its answer, so the frame from btnSend
    // stays queued behind it until the port closes.
    Paste(frmInitialParameters->edtTimeOut, "99999");
    OpenOnASilentLine();
    QueueWrite({fcWriteSingleRegister, 1, 1, 7});
    WriteThread->Resume();
    ASSERT_TRUE(AwaitRequests(1));
    Click(frmVN->btnSend); // which waits for the write's answer
    expectDropped();

    // The second way to lose a frame: the worker has taken the write, so WritePending is already
    // false, but the port accepts no bytes.
    Open();
    line.SetCondition(TCondition::Stalled);
    QueueWrite({fcWriteSingleRegister, 1, 1, 7});
    WriteThread->Resume();
    ASSERT_TRUE(Await([] { return !WritePending; })); // taken, but stuck in the port
    expectDropped();
}

TEST_F(Connection, ClosingTheWindowEndsEveryState)
{
    for (const auto& [name, enter] : states) {
        SCOPED_TRACE(name);
        OpenOnASilentLine();
        enter();
        frmVN->close();
        EXPECT_FALSE(ReadThread || WriteThread || SerialPort || ValueBuffer);
        QApplication::processEvents(); // nothing is left that would use the freed records
        // Closing has freed the workers, the port and the value buffer, so the next state needs a
        // new window.
        Restart();
    }
}

TEST_F(Connection, ARunningTimeOutStillFiresAfterClosePort)
{
    OpenOnASilentLine();
    Click(frmVN->btnMdPoll);
    ASSERT_TRUE(Await([] { return frmVN->tmrTimeout->Enabled(); }));
    Click(frmVN->tbClosePort);
    // Closing the port stops the poll and search timers but not this one, so the time-out message
    // still replaces "Not connected", and the timer then stops.
    EXPECT_TRUE(AwaitReadStatus(Timeout));
    EXPECT_FALSE(frmVN->tmrTimeout->Enabled());
}
