/*
 * Checks the main window as it stands before a port is opened, then how it takes a resize and
 * whether the texts and icons of the forms fit and draw. The tests rely on the fixture for a fresh
 * window and do not open a port themselves.
 */
#include "tests/support/WindowTest.h"

using Start = WindowTest;

TEST_F(Start, ShowsAnUnconnectedWindowWithAGridOfZeros)
{
    EXPECT_EQ(frmVN->windowTitle(), "Tolvex 1.1  -  tolvex.example");
    EXPECT_EQ(frmVN->size(), QSize(716, 640));
    EXPECT_EQ(ReadStatus(), "black: Not Connected");
    EXPECT_EQ(WriteStatus(), "black: Not Connected");
    EXPECT_EQ(EnabledButtons(), ClosedButtons);
    EXPECT_EQ(Keys().front(), "40000");
    EXPECT_EQ(Values(), TTexts(10, "0"));
    EXPECT_TRUE(frmVN->tmrPoll->Enabled());
    EXPECT_EQ(frmVN->tmrPoll->Interval(), 2000);

    // The poll timer already ticks, but without a port the command must not switch a button on.
    StartPolling(); // no port has been opened yet
    EXPECT_EQ(EnabledButtons(), ClosedButtons);
}

TEST_F(Start, OnlyTheToolBarFollowsAResize)
{
    const QRect pages = frmVN->PageControl1->geometry();
    frmVN->resize(900, 700);
    // The tool bar is laid out by a later event, so its last button is awaited first.
    EXPECT_TRUE(Await([] { return frmVN->ToolButton8->geometry().right() > 880; }));
    EXPECT_EQ(frmVN->ToolBar1->geometry(), QRect(0, 0, 900, 29));
    EXPECT_EQ(frmVN->PageControl1->geometry(), pages);
}

TEST_F(Start, NoTextIsClippedAndEveryIconDraws)
{
    // Long messages stand in the labels while they are measured, since short ones would fit
    // anyway.
    frmVN->lblReadStatus->setText(
        "Discarded frame : Includes value field that is longer than expected! - 10:00:00 PM");
    frmConvert->lblConv->setText("Not in unsigned integer value range!");

    for (TForm* form : std::initializer_list<TForm*>{frmVN, frmInitialParameters, frmWriteValue,
                                                     frmConvert, frmAbout}) {
        form->Show();
        for (QWidget* control : form->findChildren<QWidget*>()) {
            SCOPED_TRACE(control->objectName().toStdString());
            // A control on a hidden page is not visible and would be skipped below.
            TurnTo(control);
            QApplication::processEvents();
            const QString text = control->property("text").toString();
            if (text.isEmpty() || !control->isVisible())
                continue;
            // The mark of a radio button takes room that the width of its text does not include.
            const int mark = control->inherits("QRadioButton") ? 20 : 0;
            EXPECT_LE(control->fontMetrics().horizontalAdvance(text) + mark, control->width());
            EXPECT_LE(control->minimumSizeHint().height(), control->height());
        }
    }
    for (const QToolButton* button : frmVN->ToolBar1->findChildren<QToolButton*>())
        EXPECT_FALSE(button->icon().pixmap(40).isNull()) << button->objectName().toStdString();
}
