/*
 * Starts the built program and works it from outside by running xdotool once for each action.
 * AwaitWindow finds a window of that process by its caption; AwaitActive stores the id in window,
 * and MoveTo measures positions from that window. So AwaitActive or Activate has to come before
 * clicks meant for another form.
 */
#include "tests/desktop/RunningProgram.h"

#include "tests/desktop/Driver.h"

namespace {

constexpr char MainCaption[] = "Tolvex 1.1";

QString Xdotool(const QStringList& arguments)
{
    // Looks at the output and not at the exit code, so a search without a hit gives an empty text,
    // which AwaitWindow takes as a reason to look again.
    QProcess tool;
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished())
        throw std::runtime_error("xdotool: " + tool.errorString().toStdString());
    return tool.readAllStandardOutput().trimmed();
}

void Require(bool happened, const QString& what)
{
    if (!happened)
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

} // namespace

TRunningProgram::TRunningProgram()
{
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(TOLVEX_EXECUTABLE, {});
    Require(process.waitForStarted(), TOLVEX_EXECUTABLE);
    window = AwaitWindow(MainCaption);
}

TRunningProgram::~TRunningProgram()
{
    // Ends the program even when a test throws halfway; after Close() there is nothing left to
    // kill.
    process.kill();
    process.waitForFinished();
}

void TRunningProgram::AwaitActive(const QString& caption)
{
    window = AwaitWindow(caption);
    Require(Await([this] { return Xdotool({"getactivewindow"}) == window; }), "active " + caption);
}

void TRunningProgram::Activate(const QString& caption)
{
    Xdotool({"windowactivate", AwaitWindow(caption)});
    AwaitActive(caption);
}

void TRunningProgram::Click(const QWidget* twin)
{
    MoveTo(twin, twin->rect().center());
    Xdotool({"click", "1"});
}

void TRunningProgram::DoubleClick(const QWidget* twin, QPoint position)
{
    MoveTo(twin, position);
    Xdotool({"click", "--repeat", "2", "--delay", "10", "1"});
}

void TRunningProgram::Press(const QStringList& keys)
{
    Xdotool(QStringList{"key"} + keys);
}

int TRunningProgram::Close()
{
    // The keys go to the active window, which may be a dialog at this point.
    Activate(MainCaption);
    Press({"alt+F4"});
    Require(Await([this] { return process.state() == QProcess::NotRunning; }), "the exit");
    // A crash gives -1, so it cannot pass for a clean exit with code 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString TRunningProgram::AwaitWindow(const QString& caption) const
{
    const QStringList search = {
        "search", "--all",      "--onlyvisible", "--pid", QString::number(ProcessID()),
        "--name", "^" + caption};
    QString found;
    Require(Await([&] { return !(found = Xdotool(search)).isEmpty(); }), caption);
    return found;
}

void TRunningProgram::MoveTo(const QWidget* twin, QPoint position)
{
    // Both processes lay out their forms alike, so the twin's place in its form is also the place
    // in the real window.
    const QPoint point = twin->mapTo(twin->window(), position);
    Xdotool(
        {"mousemove", "--window", window, QString::number(point.x()), QString::number(point.y())});
}
