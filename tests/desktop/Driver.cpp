/*
 * Turns the wishes of the tests into mouse and key events for the widgets of this process. Input
 * functions first bring the control's page to the front through TurnTo, and text input selects the
 * old text so that the new one replaces it. Await is what lets the program react: it runs the
 * event loop until a condition holds, and AwaitTicks builds on it.
 */
#include "tests/desktop/Driver.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QTextBlock>

namespace {

void SelectAll(QWidget* control)
{
    TurnTo(control);
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
}

} // namespace

bool Await(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    QTimer lookAgain; // other threads change things without sending an event
    lookAgain.start(2);
    // The condition is looked at before the deadline, so one that holds at once needs no events
    // and one that comes true in the last wait still counts.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool AwaitTicks(const TTimer* timer, int count)
{
    // The connection ends with this object, so a later tick cannot reach count after the return.
    const QObject listener;
    QObject::connect(timer, &TTimer::Timer, &listener, [&count] { --count; });
    return Await([&count] { return count <= 0; });
}

void TurnTo(QWidget* control)
{
    QTabWidget* pages = frmVN->PageControl1;
    for (int page = 0; page < pages->count(); ++page) {
        if (pages->widget(page)->isAncestorOf(control) && page != pages->currentIndex()) {
            QTabBar* tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        }
    }
}

void Click(QAbstractButton* button)
{
    TurnTo(button);
    if (!button->isVisible())
        throw std::logic_error(button->objectName().toStdString() + " cannot be seen");
    // Near the leading edge, where a radio button or a check box has its mark.
    const int x = button->isRightToLeft() ? button->width() - 8 : 8;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(x, button->height() / 2));
}

void Type(QWidget* control, const QString& text)
{
    SelectAll(control);
    // Without a character there is no key to replace the selection.
    if (text.isEmpty())
        QTest::keyClick(control, Qt::Key_Delete);
    QTest::keyClicks(control, text);
}

void Paste(QWidget* control, const QString& text)
{
    SelectAll(control);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

void Choose(QComboBox* box, int index)
{
    TurnTo(box);
    QTest::keyClick(box, Qt::Key_F4);
    // Home makes the result independent of the item chosen before: index 2 is then two steps down.
    QTest::keyClick(box->view(), Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
}

QPoint CellCenter(int row, int column)
{
    const TValueListEditor* grid = frmVN->vleModbusView;
    return grid->visualRect(grid->model()->index(row, column)).center();
}

void ClickCell(int row, int column)
{
    TurnTo(frmVN->vleModbusView);
    QTest::mouseClick(frmVN->vleModbusView->viewport(), Qt::LeftButton, {},
                      CellCenter(row, column));
}

void DoubleClickCell(int row)
{
    ClickCell(row);
    QTest::mouseDClick(frmVN->vleModbusView->viewport(), Qt::LeftButton, {}, CellCenter(row));
}

std::vector<TColor> MonitorColors()
{
    std::vector<TColor> colors;
    // A block's length includes its separator, so an empty line has 1 and the end of the document
    // 0; either ends the loop.
    for (auto line = frmVN->richRead->document()->begin(); line.length() > 1; line = line.next()) {
        const QColor color = line.begin().fragment().charFormat().foreground().color();
        // The mask drops the alpha byte, which TColor values do not have.
        colors.push_back(static_cast<TColor>(color.rgb() & RGB_MASK));
    }
    return colors;
}
