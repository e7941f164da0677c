/*
 * Works the raw frame page by mouse and keys and checks what the window shows and what the line
 * receives. A test puts hex digits into edtWrite and presses a button; the outcome comes later, so
 * it waits with Await, AwaitRequests or AwaitTicks before it compares status texts, the monitor in
 * richRead or the line's log. The tests that send call Open() first, while the CRC test works
 * without a port.
 */
#include "tests/support/WindowTest.h"

using RawFrames = WindowTest;
using testing::ElementsAre;

TEST_F(RawFrames, TheEditorShowsAndAppendsTheMissingCRC)
{
    // Joins colour, text and button state so that one comparison covers the three. An empty text
    // leaves two blanks in a row, as in "black  addable".
    const auto crcField = [] {
        return FontColor(frmVN->edtCRC) + " " + frmVN->edtCRC->text().toStdString() +
               (frmVN->btnCRC->isEnabled() ? " addable" : "");
    };
    Click(frmVN->btnCRC);
    EXPECT_EQ(crcField(), "black  addable");

    Type(frmVN->edtWrite, "01 03 00 00 00 0a");
    EXPECT_EQ(crcField(), "red [C5][CD] addable");
    Click(frmVN->btnCRC);
    EXPECT_EQ(frmVN->edtWrite->text(), "01 03 00 00 00 0A[C5][CD]");
    // A Modbus CRC taken over a frame that already ends in its own CRC is zero, so there is
    // nothing left to add.
    EXPECT_EQ(crcField(), "teal [00][00]");
    EXPECT_EQ(frmVN->focusWidget(), frmVN->edtWrite);
    Click(frmVN->btnClear);
    QTest::keyClicks(frmVN->focusWidget(), "AB");
    EXPECT_EQ(frmVN->edtWrite->text(), "AB");

    TurnTo(frmVN->edtMdSlave);
    QTest::keyClick(frmVN->edtMdSlave, Qt::Key_Escape);
    EXPECT_NE(frmVN->edtWrite->text(), "");
    TurnTo(frmVN->edtTryStep);
    frmVN->edtTryStep->setFocus();
    QTest::keyClick(frmVN->edtTryStep, Qt::Key_Escape);
    EXPECT_EQ(frmVN->focusWidget(), frmVN->edtTryStep);
    EXPECT_EQ(frmVN->edtWrite->text(), "");
    EXPECT_FALSE(frmVN->btnClear->isEnabled());
    EXPECT_EQ(crcField(), "teal [00][00]");
}

TEST_F(RawFrames, SendPutsTheFrameOnTheLineOnce)
{
    Open();
    Click(frmVN->btnSend);
    EXPECT_TRUE(Await([] { return WriteStatus() == "black: Write Error - <time>"; }));

    Type(frmVN->edtWrite, "01 03 00 00 00 01 84 0A");
    Click(frmVN->btnSend);
    EXPECT_TRUE(AwaitReadStatus("black: A frame is received - <time>"));
    EXPECT_EQ(WriteStatus(), "teal: 8 bytes are successfully written - <time>");
    EXPECT_EQ(EnabledButtons(), IdleButtons);
    EXPECT_TRUE(AwaitTicks(frmVN->tmrPoll, 2));
    EXPECT_EQ(frmVN->richRead->toPlainText(),
              "[01][03][00][00][00][01][84][0A]\n[01][03][02][00][00][B8][44]");
    EXPECT_THAT(MonitorColors(), ElementsAre(clBlue, clBlack));

    Click(frmVN->btnRebClear);
    Click(frmVN->cbMonitor);
    Type(frmVN->edtWrite, "1");
    Click(frmVN->btnSend);
    // The rewritten text shows that the byte has gone out, so cbMonitor is not switched back
    // before that echo was kept off the monitor.
    ASSERT_TRUE(Await([] { return frmVN->edtWrite->text() == "[01]"; }));
    Click(frmVN->cbMonitor);
    Type(frmVN->edtWrite, "2");
    Click(frmVN->btnSend);
    ASSERT_TRUE(Await([] { return frmVN->edtWrite->text() == "[02]"; }));
    EXPECT_EQ(frmVN->richRead->toPlainText(), "[02]");
    EXPECT_THAT(MonitorColors(), ElementsAre(clAqua));
}

TEST_F(RawFrames, AFrameOfMoreThan125BytesIsRefusedWhole)
{
    Open();
    // Two digits make a byte: 251 digits need a 126th byte, while the 250 below fill exactly 125.
    const QString tooLong(251, 'A');
    Paste(frmVN->edtWrite, tooLong);
    Click(frmVN->btnSend);
    ASSERT_TRUE(Await([] { return WriteStatus() != "black: "; }));
    EXPECT_EQ(WriteStatus(), "black: Write Error - <time>");
    EXPECT_EQ(frmVN->edtWrite->text(), tooLong);

    Paste(frmVN->edtWrite, QString(250, 'B'));
    Click(frmVN->btnSend);
    ASSERT_TRUE(AwaitRequests(1));
    EXPECT_EQ(RequestsOn(line), std::vector<TBytes>{TBytes(125, 0xBB)});
}

TEST_F(RawFrames, ContinuousSendingTakesTheTextAnewAtEachTick)
{
    // With no answers coming, the monitor's lines are echoes of sent frames and can be counted as
    // such.
    line.SetCondition(TCondition::Silent);
    Open();
    Type(frmVN->edtWrite, "AA");
    Click(frmVN->btnSndCnt);
    EXPECT_EQ(EnabledButtons(), SendingButtons);
    ASSERT_TRUE(AwaitRequests(2));

    // Straight after an echo, so that no earlier frame's echo can overwrite the new text.
    const std::size_t lines = MonitorColors().size();
    ASSERT_TRUE(Await([&] { return MonitorColors().size() > lines; }));
    Paste(frmVN->edtWrite, "BB");
    EXPECT_TRUE(Await([&] { return RequestsOn(line).back() == Hex("BB"); }));

    Click(frmVN->btnStpCntSnd);
    EXPECT_EQ(EnabledButtons(), IdleButtons);
    const std::size_t sent = MonitorColors().size();
    EXPECT_TRUE(AwaitTicks(frmVN->tmrPoll, 3));
    // One frame may have been on its way at the stop, so a single further echo is allowed.
    EXPECT_LE(MonitorColors().size(), sent + 1);
}
