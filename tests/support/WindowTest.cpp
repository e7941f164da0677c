/*
 * Drives the program's main window through its controls and reads back what it shows. Restart
 * builds a new window on a reset engine, Open and OpenAndPoll bring it to the usual starting
 * points, and the Await methods wait for the display to catch up. An event filter on the
 * application records each message box and closes it, so that none blocks a test.
 */
#include "tests/support/WindowTest.h"

#include <QMessageBox>

#include <clocale>

namespace {

std::string StatusOf(const QLabel* label, const std::string& color)
{
    return color + ": " + MaskTime(label->text().toStdString());
}

TTexts Column(QString (TValueListEditor::*cell)(int) const)
{
    TTexts texts;
    for (int row = 0; row < frmVN->vleModbusView->RowCount(); ++row)
        texts.push_back((frmVN->vleModbusView->*cell)(row).toStdString());
    return texts;
}

// Takes a function instead of a value, because the display has to be read anew at each check.
template <class T>
testing::AssertionResult AwaitEqual(T (*actual)(), const T& expected)
{
    if (Await([&] { return actual() == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it stays " << testing::PrintToString(actual());
}

} // namespace

WindowTest::WindowTest()
{
    qApp->installEventFilter(this);
    Restart();
}

WindowTest::~WindowTest()
{
    // A message box that a test did not expect makes it fail here.
    EXPECT_EQ(Boxes(), TTexts());
}

void WindowTest::Restart()
{
    // The old window goes first, so that it does not see the engine's records replaced under it.
    program.reset();
    ResetEngine();
    program.emplace();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmVN));
}

std::string WindowTest::ReadStatus()
{
    return StatusOf(frmVN->lblReadStatus, FontColor(frmVN->lblReadStatus));
}

std::string WindowTest::WriteStatus()
{
    return StatusOf(frmVN->lblWriteStatus, FontColor(frmVN->lblWriteStatus));
}

testing::AssertionResult WindowTest::AwaitReadStatus(const std::string& status)
{
    return AwaitEqual(ReadStatus, status);
}

std::string WindowTest::FontColor(const QWidget* control)
{
    // The mask drops the alpha bits, which a TColor does not have.
    const QColor color = control->palette().color(control->foregroundRole());
    return ColorName(static_cast<TColor>(color.rgb() & RGB_MASK));
}

TTexts WindowTest::Keys()
{
    return Column(&TValueListEditor::Key);
}

TTexts WindowTest::Values()
{
    return Column(&TValueListEditor::Value);
}

testing::AssertionResult WindowTest::AwaitValues(const TTexts& values)
{
    return AwaitEqual(Values, values);
}

std::string WindowTest::EnabledButtons()
{
    QStringList names = {"tbOpenPort", "tbClosePort", "btnMdPoll", "tbStartPoll",  "btnMdStop",
                         "tbStopPoll", "btnSend",     "btnSndCnt", "btnStpCntSnd", "btnStartFA",
                         "tbFA",       "btnStopFA",   "tbStopFA"};
    // The names keep their listed order, so a state compares as one string.
    names.removeIf([](auto& name) { return !frmVN->findChild<QWidget*>(name)->isEnabled(); });
    return names.join(' ').toStdString();
}

void WindowTest::Open()
{
    Paste(frmVN->edtFAScanRate, "300");
    Paste(frmVN->edtScanRate, "300");
    Click(frmVN->tbOpenPort);
    ASSERT_EQ(EnabledButtons(), IdleButtons);
}

void WindowTest::OpenAndPoll()
{
    Open();
    Click(frmVN->btnMdPoll);
    // The status alone is not enough, as the values may still be missing from the list.
    ASSERT_TRUE(Await([] { return ReadStatus() == Valid && !Values().front().empty(); }));
}

bool WindowTest::AwaitRequests(std::size_t count) const
{
    return Await([&] { return line.Log().Requests.size() >= count; });
}

bool WindowTest::eventFilter(QObject* object, QEvent* event)
{
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(object) : nullptr;
    if (box) {
        boxes.push_back((box->windowTitle() + ": " + box->text()).toStdString());
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A box run by exec blocks its caller, so the answer has to come from the box's own event
        // loop. The timer fires there, after the box is shown, and is dropped if the box is
        // destroyed before.
        QTimer::singleShot(0, box, [this, box] {
            if (underBox)
                underBox();
            box->accept();
        });
    }
    // The event still goes on to its object.
    return false;
}

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);

    // Through the arguments, because the environment is passed on to programs that tests start.
    char option[] = "-platform", platform[] = "offscreen";
    // QApplication keeps referring to the count and the arguments, so both are declared before it
    // and outlive it.
    char* arguments[] = {argv[0], option, platform};
    int count = std::size(arguments);
    const QApplication application(count, arguments);
    // On Unix, QApplication takes the locale from the environment, so this must come after it.
    std::setlocale(LC_ALL, "C");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support")) // there is no window manager
            std::cerr << message.toStdString() << '\n';
    });
    return RUN_ALL_TESTS();
}
