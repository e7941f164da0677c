#pragma once

#include <QProcess>
#include <QWidget>

/// The built tolvex in a process of its own, worked with real mouse and key events on the X
/// display. A control is named by its twin in this process, which tells where it lies in its form.
/// Whatever does not happen in time throws.
class TRunningProgram {
public:
    /// Returns as soon as the main window is on the screen.
    TRunningProgram();
    ~TRunningProgram();

    qint64 ProcessID() const { return process.processId(); }

    /// Waits until the window whose caption starts like this is the active one. The calls below
    /// then go to that window.
    void AwaitActive(const QString& caption);

    /// Makes that window the active one.
    void Activate(const QString& caption);

    void Click(const QWidget* twin);
    void DoubleClick(const QWidget* twin, QPoint position);

    /// Keys by their X names, such as "ctrl+a" or "5".
    void Press(const QStringList& keys);

    /// Closes the main window through the window manager and gives the exit status.
    int Close();

private:
    QString AwaitWindow(const QString& caption) const;
    void MoveTo(const QWidget* twin, QPoint position);

    QProcess process;
    QString window;
};
