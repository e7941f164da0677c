// The toolkit's controls, where the forms use them.

#include "tests/support/WindowTest.h"
#include "toolkit/Messages.h"

#include <QDialog>
#include <QListWidget>
#include <QScrollBar>

using Controls = WindowTest;

// If either call restarted the 50 ms period, repeating them in less time than that would keep
// putting the timeout off, and ticked would stay false.
TEST_F(Controls, ATimerIsNotRestartedByCallsThatChangeNothing)
{
    TTimer timer("timer", 50, nullptr);
    bool ticked = false;
    QObject::connect(&timer, &TTimer::Timer, [&] { ticked = true; });
    EXPECT_TRUE(Await([&] {
        timer.SetEnabled(true);
        timer.SetInterval(50);
        return ticked;
    }));
}

TEST_F(Controls, AComboBoxPositionFollowsItsText)
{
    // A \b is a backspace. For "E\b", the E completes to EVEN with VEN selected; the backspace
    // deletes the selection, and since a deletion does not complete, the remaining E matches no
    // whole item and gives -1. For "ODDx\b", the x gives up the item, and the backspace leaves a
    // text that equals ODD, so position 2 is chosen again.
    const TfrmInitialParameters& dialog = *frmInitialParameters;
    const struct {
        TComboBox* Box;
        const char *Typed, *Text;
        int Index;
    } cases[] = {
        {dialog.cbParity, "e", "EVEN", 1},
        {dialog.cbParity, "X", "X", -1},
        {dialog.cbParity, "odd", "ODD", 2},
        {dialog.cbParity, "Ex", "Ex", -1},
        {dialog.cbParity, "E\b", "E", -1},
        {dialog.cbParity, "ODDx\b", "ODD", 2},
        {dialog.cbParity, "", "", -1},
        {dialog.cbCom, "COM100", "COM10", 9},
        {dialog.cbDataBits, "56", "5", -1},
        {frmVN->cbFormat, "long i", "Long Inverse", 5},
        {frmVN->cbMdFunction, "04", "04", -1},
        {frmVN->cbMdFunction, "01-Read Coils", "01-Read Coils", 0},
    };
    for (const auto& [box, typed, text, index] : cases) {
        const int items = box->count();
        Type(box, typed);
        // Return must neither choose another item nor add the typed text to the list, hence the
        // count taken beforehand.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->currentText(), text);
        EXPECT_EQ(box->ItemIndex(), index) << typed;
        EXPECT_EQ(box->count(), items);
    }
}

TEST_F(Controls, AComboBoxDoesNotChangeByAccident)
{
    // One notch upwards over a box without the focus, which leaves the event to its parent.
    QWheelEvent wheel({5, 5}, {}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(frmVN->cbMdFunction, &wheel);
    EXPECT_EQ(frmVN->cbMdFunction->ItemIndex(), 2);

    Click(frmVN->tbInitialParameters);
    TComboBox* baudRate = frmInitialParameters->cbBaudRate;
    // The box shows 9600 with no item chosen. Opening the list has to make that item current
    // first, or Return would pick another one.
    QTest::keyClick(baudRate, Qt::Key_F4);
    QTest::keyClick(baudRate->view(), Qt::Key_Return);
    EXPECT_EQ(baudRate->currentText(), "9600");
}

TEST_F(Controls, AComboBoxStepsFromTheItemThatItShows)
{
    Click(frmVN->tbInitialParameters);
    // A widget has the focus only while its window is active, and without the focus the box would
    // ignore the wheel below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmInitialParameters));
    TComboBox* baudRate = frmInitialParameters->cbBaudRate;
    baudRate->setFocus();
    for (const auto& [key, text] : {std::pair(Qt::Key_Down, "19200"), {Qt::Key_Up, "4800"}}) {
        // SetText leaves the position at -1, so both steps have to find the item from the text
        // alone.
        baudRate->SetText("9600");
        QTest::keyClick(baudRate, key);
        EXPECT_EQ(baudRate->currentText(), text);
    }

    baudRate->SetText("9600");
    QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(baudRate, &wheel);
    EXPECT_EQ(baudRate->currentText(), "19200");
}

TEST_F(Controls, AnUpperCaseEditLimitsTheUserOnly)
{
    TUpperCaseEdit edit;
    edit.SetMaxLength(3);
    edit.SetText("12345");
    // The five characters set by the program raise the limit from 3 to 5, so the 6 finds no room.
    // The backspace leaves 1234 and lowers the limit to 4, which shuts out the 7 as well.
    QTest::keyClicks(&edit, "6\b7");
    EXPECT_EQ(edit.text(), "1234");
    Type(&edit, "abcd");
    EXPECT_EQ(edit.text(), "ABC");

    // Setting the same text returns early; a real setText would move the caret to the end.
    edit.setCursorPosition(1);
    edit.SetText("ABC");
    EXPECT_EQ(edit.cursorPosition(), 1);
}

TEST_F(Controls, TheValueListSelectsValuesOnly)
{
    TValueListEditor* grid = frmVN->vleModbusView;
    std::vector<int> clicks;
    QObject::connect(grid, &TValueListEditor::Click,
                     [&] { clicks.push_back(grid->SelectedRow()); });

    // Two presses on row 3 give two clicks, although the second changes nothing, and the press on
    // column 0 gives none. Left and 4 keep the row, Down goes to 4, End to the last row, 9, and
    // the final Down has nowhere to go. That makes 3, 3, 4, 9.
    ClickCell(3);
    ClickCell(3);
    ClickCell(5, 0);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_4, Qt::Key_End, Qt::Key_Down})
        QTest::keyClick(grid, key);
    EXPECT_THAT(clicks, testing::ElementsAre(3, 3, 4, 9));
    EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QList{grid->model()->index(9, 1)});
}

TEST_F(Controls, AClickOnAHalfHiddenRowSelectsThatRow)
{
    Paste(frmVN->edtMdLength, "60");
    const TValueListEditor* grid = frmVN->vleModbusView;
    QWidget* cells = grid->viewport();
    // Two pixels above the lower edge lies a row that is only partly visible. Selecting it scrolls
    // the list, so that another row comes under the same point before the mouse moves and is
    // released.
    const QPoint point(CellCenter(0).x(), cells->height() - 2);
    const int pressed = grid->rowAt(point.y());

    QTest::mousePress(cells, Qt::LeftButton, {}, point);
    ASSERT_NE(grid->rowAt(point.y()), pressed); // it has scrolled into view
    QTest::mouseMove(cells, point + QPoint(1, 0));
    QTest::mouseRelease(cells, Qt::LeftButton, {}, point);
    EXPECT_EQ(grid->SelectedRow(), pressed);
}

TEST_F(Controls, TheMonitorFollowsTheNewestLineUnlessScrolledAway)
{
    TRichEdit* monitor = frmVN->richRead;
    const auto add = [&](int count) {
        while (count-- > 0)
            monitor->AddLine("[00]", clBlue);
        QApplication::processEvents();
    };
    const auto showsLastLine = [&] {
        // The block under the lower left corner is the last visible line; blocks count from 0, so
        // the newest is blockCount() - 1.
        const QPoint bottom = monitor->viewport()->rect().bottomLeft();
        return monitor->cursorForPosition(bottom).blockNumber() == monitor->blockCount() - 1;
    };

    add(200); // while its page is hidden
    TurnTo(monitor);
    // Adds nothing and only lets the pending show and layout events run.
    add(0);
    EXPECT_TRUE(showsLastLine());
    add(50);
    EXPECT_TRUE(showsLastLine());

    // Away from the maximum, so the next lines must leave the position at 20.
    monitor->verticalScrollBar()->setValue(20);
    add(50);
    EXPECT_EQ(monitor->verticalScrollBar()->value(), 20);

    monitor->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    add(50);
    EXPECT_TRUE(showsLastLine());

    // The lines added are 200 + 50 + 50 + 50 = 350. Return adds no block, so the count stays there
    // while the typed word is kept.
    QTest::keyClicks(monitor, "note\r");
    EXPECT_EQ(monitor->blockCount(), 350);
    EXPECT_TRUE(monitor->toPlainText().contains("note"));
}

TEST_F(Controls, TheToolBarCanBeRearranged)
{
    QTest::mouseDClick(frmVN->tbClosePort, Qt::LeftButton); // a disabled button is not free area
    ASSERT_EQ(frmVN->findChild<QDialog*>(), nullptr);
    QTest::mouseDClick(frmVN->ToolBar1, Qt::LeftButton, {}, QPoint(450, 15));
    const auto* dialog = frmVN->findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);

    // The first entry is selected when the dialog opens. It goes from 0 to 1 and 2, and Enter on
    // the focused Move Up button brings it back to 1, so it ends up right after tbOpenPort.
    Click(dialog->findChild<QPushButton*>("btnMoveDown"));
    Click(dialog->findChild<QPushButton*>("btnMoveDown"));
    dialog->findChild<QPushButton*>("btnMoveUp")->setFocus();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->findChild<QListWidget*>()->item(1)->text(), "Initial Comm Parameters");
    Click(dialog->findChild<QPushButton*>("btnClose"));
    // The layout places the moved widgets when its events are processed; before that x() would
    // still give the old places.
    QApplication::processEvents();
    EXPECT_LT(frmVN->tbOpenPort->x(), frmVN->tbInitialParameters->x());
    EXPECT_LT(frmVN->tbInitialParameters->x(), frmVN->tbClosePort->x());
}

TEST_F(Controls, ADialogIsCentredOnlyOnceAndHasNoDefaultButton)
{
    const std::tuple<QAbstractButton*, TForm*, QAbstractButton*> dialogs[] = {
        {frmVN->tbInitialParameters, frmInitialParameters, frmInitialParameters->Button1},
        {frmVN->tbConversions, frmConvert, frmConvert->Button1},
        {frmVN->ToolButton8, frmAbout, frmAbout->Button1},
    };
    for (const auto& [opener, dialog, closer] : dialogs) {
        EXPECT_FALSE(dialog->isVisible());
        Click(opener);
        EXPECT_EQ(dialog->geometry().center(), frmVN->geometry().center());
        // With no button focused, Return has nothing to press, and the form must stay open after
        // both keys.
        closer->clearFocus();
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());

        // Closing stores this place, so the second opening must come back to it and not to the
        // centre.
        dialog->move(30, 40);
        Click(closer);
        EXPECT_FALSE(dialog->isVisible());
        Click(opener);
        EXPECT_EQ(dialog->pos(), QPoint(30, 40));
    }
}

TEST_F(Controls, AnyExceptionEndsInTheErrorBox)
{
    RunGuarded([] { throw std::runtime_error("It broke"); });
    // An int is no std::exception, so its message stays empty and gets no full stop either; only
    // the caption and the colon remain.
    RunGuarded([] { throw 42; });
    EXPECT_EQ(Boxes(), (TTexts{"Tolvex1_1: It broke.", "Tolvex1_1: "}));
}
