#include "toolkit/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& caption)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);            // the text may quote what the user typed
    box.setWindowFlag(Qt::WindowStaysOnTopHint); // or the write dialog could cover it entirely
    box.exec();
}

} // namespace

void ShowMessage(QWidget* owner, const QString& text, const QString& caption)
{
    ShowBox(owner, QMessageBox::NoIcon, text, caption);
}

void ShowInputError(QWidget* owner, const QString& text)
{
    ShowMessage(owner, text, "Input Error");
}

void ShowException(const QString& message)
{
    ShowBox(QApplication::activeWindow(), QMessageBox::Critical,
            message.isEmpty() ? message : message + ".", QApplication::applicationName());
}

void RunGuarded(const std::function<void()>& command)
{
    QString message;
    try {
        command();
        return;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // Nothing is known of it, so the box is empty.
    }
    ShowException(message);
}
